#pragma once

// libcurl's process-wide set-up, made once under the process-wide curl lock before the first
// handle. The lock guards only that set-up: each connection guards its own handles.
bool zensureCurlGlobalInit();
