#pragma once

#include "core/objets/Classe.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <type_traits>
#include <vector>

// An object that can be placed inside a container object (aggregation).
struct IAvecConteneur : IInterface {
    TAV_GUID("{0C3292FF-F8AE-4A9B-A1E2-073E9315A2A5}")
    // The container, counted; empty when the object is not aggregated.
    virtual TPtr<IInterface> GetConteneur() = 0;
    // Places the object into AConteneur once; false when it already has a container.
    virtual bool SetConteneur(const TPtr<IInterface> &AConteneur, bool ADeleguerRecherche) = 0;
};

// Reference-counted base object of nearly every class of the system.
//
// - The count is plain arithmetic: an object is counted by one thread at a time.
// - Auto-free, chosen at construction, decides whether the last release frees the object;
//   without it the owner frees it (Liberer, Free) and references only count.
// - Objects are made by Creer<T>(...), which marks them constructed once the constructor
//   has returned: a constructor may take and drop references to its own object.
// - Destroy() is the destructor of the system's classes: it runs once, at free time.
//   An object freed while references remain keeps its memory until the last of them is
//   released, so those releases touch nothing freed; the C++ destructor, which returns
//   the memory, runs then.
// - Once aggregated (SetConteneur), all counting happens on the container.
// - A part placed by AgregerPartie has its memory carried by its container's: freed or
//   auto-freed before it, the part keeps counting on the container, so a reference to a part
//   that outlives the container's Free is still released safely.
class TObjetInterfacable : public IAvecConteneur {
public:
    explicit TObjetInterfacable(bool AAutoLiberer);
    TObjetInterfacable(const TObjetInterfacable &) = delete;
    TObjetInterfacable &operator=(const TObjetInterfacable &) = delete;

    HRESULT QueryInterface(const TGUID &AIID, void **AObj) override;
    int32_t _AddRef() override;
    int32_t _Release() override;
    TPtr<IInterface> GetConteneur() override;
    bool SetConteneur(const TPtr<IInterface> &AConteneur, bool ADeleguerRecherche) override;

    // Places APartie into this object (SetConteneur) as one of its parts, whose memory goes
    // with this object's. A part still standing then is destroyed when it is auto-free, and
    // otherwise left to its owner, alone. False, and nothing changed, when APartie already
    // has a container.
    bool AgregerPartie(TObjetInterfacable *APartie, bool ADeleguerRecherche);

    // The object's own interface lookup: AObj receives a counted reference on success.
    virtual bool TrouverInterface(const TGUID &AIID, void **AObj);

    virtual void AfterConstruction();
    virtual void BeforeDestruction();
    // The destructor's work; overrides end by calling their parent's Destroy.
    virtual void Destroy();

    // Frees the object now: Destroy runs at once, the memory goes with the last reference.
    void Free();
    // Frees the object as soon as nobody holds it.
    void Liberer();

    // The object's identity as IInterface (the one QueryInterface answers for IInterface).
    IInterface *CommeInterface() { return static_cast<IAvecConteneur *>(this); }

    static TClass ClassType();
    virtual TClass ClasseObjet() const { return ClassType(); }
    QString ClassName() const { return ClasseObjet()->ClassName(); }

    int32_t RefCount() const { return FRefCount; }
    bool EstAutoLibere() const { return FAutoLiberer; }
    bool EstConstruit() const { return FConstruit; }
    bool EnDestruction() const { return FEnDestruction; }

protected:
    virtual ~TObjetInterfacable();

    // Looks AIID up among the interfaces of AObjet's class listed in Is (see TAV_INTERFACES).
    template <class C, class... Is>
    static bool TrouverDansListe(C *AObjet, const TGUID &AIID, void **AObj) {
        return (TrouverUne<C, Is>(AObjet, AIID, AObj) || ...);
    }

private:
    template <class C, class I> static bool TrouverUne(C *AObjet, const TGUID &AIID, void **AObj) {
        if (!(AIID == I::IID)) return false;
        I *p = static_cast<I *>(AObjet);
        p->_AddRef();
        *AObj = p;
        return true;
    }

    void Detruire();
    // Returns the memory, this object's parts first; nothing holds the object any more.
    void RendreMemoire();
    void LibererParties();

    int32_t FRefCount = 0;
    IInterface *FConteneur = nullptr; // not counted
    bool FDeleguerRecherche = false;
    bool FAutoLiberer;
    bool FConstruit = false;
    bool FEnDestruction = false;
    bool FMemoireRetenue = false; // destroyed while referenced: freed by the last release
    bool FPartie = false;         // placed by AgregerPartie: its memory is its container's
    std::vector<TObjetInterfacable *> *FParties = nullptr;
};

// Makes an interfaced object and marks it constructed.
template <class T, class... A> TPtr<T> Creer(A &&...AArguments) {
    T *p = new T(std::forward<A>(AArguments)...);
    TPtr<T> r(p);
    static_cast<TObjetInterfacable *>(p)->AfterConstruction();
    return r;
}

// Within a class deriving from PARENT (a TObjetInterfacable descendant) that implements
// the interfaces listed: restates the entries of IInterface for every interface table of
// the class, and declares the listed interfaces to QueryInterface. Only interfaces listed
// by a class or its ancestors are found; an interface's parents are not implied.
#define TAV_COMPTAGE(PARENT)                                                                       \
public:                                                                                            \
    HRESULT QueryInterface(const TGUID &AIID, void **AObj) override {                              \
        return PARENT::QueryInterface(AIID, AObj);                                                 \
    }                                                                                              \
    int32_t _AddRef() override { return PARENT::_AddRef(); }                                       \
    int32_t _Release() override { return PARENT::_Release(); }                                     \
                                                                                                   \
private:

#define TAV_INTERFACES(CLASSE, PARENT, ...)                                                        \
    TAV_COMPTAGE(PARENT)                                                                           \
public:                                                                                            \
    bool TrouverInterface(const TGUID &AIID, void **AObj) override {                               \
        return TrouverDansListe<CLASSE, __VA_ARGS__>(this, AIID, AObj) ||                          \
               PARENT::TrouverInterface(AIID, AObj);                                               \
    }                                                                                              \
                                                                                                   \
private:

template <class C> TMetaClasse::TFabrique DetailClasse::Fabrique() {
    if constexpr (!std::is_abstract_v<C> && requires { new C(); })
        return +[]() -> TPtr<TObjetInterfacable> { return Creer<C>(); };
    else
        return nullptr;
}
