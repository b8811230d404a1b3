#pragma once

class TCustomXi;

// The typed face every typed table offers (the client-server tables and the local
// tables). It has no GUID, so it is never found through QueryInterface: code reaches it
// as a plain base class.
template <class T> class IXiType {
public:
    virtual ~IXiType() = default;
    // The table object itself.
    virtual TCustomXi *GetTable() = 0;

protected:
    IXiType() = default;
    IXiType(const IXiType &) = default;
    IXiType &operator=(const IXiType &) = default;
};
