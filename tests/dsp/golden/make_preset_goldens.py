#!/usr/bin/env python3
# Builds the preset slot golden files byte by byte from the slot layouts, independently of the
# program, and prints the MD5 texts the tests expect. Run from this folder.
import hashlib
import struct


def quenta_slot(index, name, no_mute, entries):
    text = b";".join(path.encode() + b":" + str(value).encode() for path, value in entries)
    text = text + b"\r" if entries else b""
    header = bytearray(b"\xff" * 80)
    header[0:2] = struct.pack(">H", index)
    header[2:6] = struct.pack(">I", len(text))
    header[6] = 0xFF if no_mute else 0x00
    raw = name.encode()[:32]
    header[7:39] = raw + b"\x00" * (32 - len(raw))
    slot = bytes(header) + text
    digest = hashlib.md5(slot).hexdigest() if text else ""
    if digest:
        slot = slot[:39] + digest.encode() + slot[71:]
    return slot, digest


def ostrel_slot(name, no_mute, cells):
    slot = bytearray(b"\xff" * 20992)
    slot[0] = 0x00
    raw = name.encode()[:32]
    slot[1:33] = raw + b"\x00" * (32 - len(raw))
    slot[65] = 0xFF if no_mute else 0x00
    for i, value in enumerate(cells):
        if value is None:
            continue
        slot[512 + i] = 0x00
        slot[4608 + 4 * i:4608 + 4 * i + 4] = struct.pack(">i", value)
    digest = hashlib.md5(bytes(slot)).hexdigest()
    slot[33:65] = digest.encode()
    return bytes(slot), digest


quenta, quenta_md5 = quenta_slot(5, "Stage Left", True,
                                 [("/DSP/Gain1/12/3/0/0/5", -12), ("/DSP/Mute2/13/4/1/0/0", 1)])
vendral, _ = quenta_slot(0, "A name longer than thirty-two bytes", False, [])
ostrel, ostrel_md5 = ostrel_slot("Night", False, [100, None, -1])
open("quenta_preset_slot.bin", "wb").write(quenta)
open("vendral_preset_enabled.bin", "wb").write(vendral)
open("ostrel_preset_slot.bin", "wb").write(ostrel)
print("quenta", quenta_md5, len(quenta))
print("ostrel", ostrel_md5, len(ostrel))
