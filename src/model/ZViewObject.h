#pragma once

// The mark of an on-screen twin of a model object: the base of the view objects implements it, and
// a model object accepts only such an object as its twin.
class ZViewObject
{
public:
    virtual ~ZViewObject() = default;
};
