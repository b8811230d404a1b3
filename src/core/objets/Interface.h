#pragma once

#include "core/objets/Guid.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);

// Each interface carries its GUID as a compile-time constant.
#define TAV_GUID(TEXTE) static constexpr TGUID IID = GuidDe(TEXTE);

// Root of every interface. Interfaces derive from it non-virtually, so that a pointer to
// an interface is a pointer to one table of entries, as the service marshalling expects;
// an object implementing several interfaces therefore holds several copies of these three
// entries, and a class restates them once (TAV_INTERFACES) to serve them all.
struct IInterface {
    TAV_GUID("{00000000-0000-0000-C000-000000000046}")
    // On success answers S_OK and stores a counted pointer of the interface AIID into
    // *AObj; otherwise answers E_NOINTERFACE and leaves *AObj empty.
    virtual HRESULT QueryInterface(const TGUID &AIID, void **AObj) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    // References are released, never deleted.
    ~IInterface() = default;
};

// Intrusive counted reference to an interface or to an interfaced object.
template <class T> class TPtr {
public:
    TPtr() noexcept = default;
    TPtr(std::nullptr_t) noexcept {}
    TPtr(T *AP) noexcept : FP(AP) {
        if (FP) FP->_AddRef();
    }
    TPtr(const TPtr &AAutre) noexcept : TPtr(AAutre.FP) {}
    TPtr(TPtr &&AAutre) noexcept : FP(std::exchange(AAutre.FP, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U *, T *> TPtr(const TPtr<U> &AAutre)
    noexcept : TPtr(static_cast<T *>(AAutre.get())) {}
    ~TPtr() { reset(); }

    TPtr &operator=(const TPtr &AAutre) noexcept {
        TPtr(AAutre).swap(*this);
        return *this;
    }
    TPtr &operator=(TPtr &&AAutre) noexcept {
        TPtr(std::move(AAutre)).swap(*this);
        return *this;
    }
    TPtr &operator=(T *AP) noexcept {
        TPtr(AP).swap(*this);
        return *this;
    }
    TPtr &operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Releases the held reference. The pointer is cleared before the release, as a
    // release may run code that reads this very reference again.
    void reset() noexcept {
        if (T *p = std::exchange(FP, nullptr)) p->_Release();
    }
    void swap(TPtr &AAutre) noexcept { std::swap(FP, AAutre.FP); }

    // Takes over a reference that is already counted (the out value of QueryInterface).
    static TPtr Adopter(T *AP) noexcept {
        TPtr r;
        r.FP = AP;
        return r;
    }
    // Empties the reference and gives the address an out parameter writes into.
    void **AdresseSortie() noexcept {
        reset();
        return reinterpret_cast<void **>(&FP);
    }

    T *get() const noexcept { return FP; }
    T *operator->() const noexcept { return FP; }
    T &operator*() const noexcept { return *FP; }
    explicit operator bool() const noexcept { return FP != nullptr; }

    friend bool operator==(const TPtr &A, const TPtr &B) noexcept { return A.FP == B.FP; }
    friend bool operator==(const TPtr &A, std::nullptr_t) noexcept { return A.FP == nullptr; }

private:
    T *FP = nullptr;
};

// Asks ASource for the interface I; AResultat is empty when it does not answer.
template <class I, class S> bool Supports(S *ASource, TPtr<I> &AResultat) {
    if (!ASource) {
        AResultat = nullptr;
        return false;
    }
    return ASource->QueryInterface(I::IID, AResultat.AdresseSortie()) == S_OK;
}

template <class I, class S> bool Supports(const TPtr<S> &ASource, TPtr<I> &AResultat) {
    return Supports<I>(ASource.get(), AResultat);
}

template <class I, class S> bool Supports(S *ASource) {
    TPtr<I> r;
    return Supports<I>(ASource, r);
}

template <class I, class S> bool Supports(const TPtr<S> &ASource) {
    return Supports<I>(ASource.get());
}

// The interface I of ASource, or an empty reference.
template <class I, class S> TPtr<I> Interroger(S *ASource) {
    TPtr<I> r;
    Supports<I>(ASource, r);
    return r;
}

template <class I, class S> TPtr<I> Interroger(const TPtr<S> &ASource) {
    return Interroger<I>(ASource.get());
}
