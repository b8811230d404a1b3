#pragma once

#include "core/objets/MetaInfo.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/FormatSerialisation.h"

#include <memory>
#include <type_traits>
#include <utility>

class TObjetSerialisable;

// What a reader asks a class's meta-information for when it meets the class's name.
struct IInstanciateur : IInterface {
    TAV_GUID("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
    // A new empty instance, as its identity interface; the caller owns it
    // (LibererInstance). Interfaced objects are made not auto-free.
    virtual IInterface *Instancier() = 0;
    // A new object held by its references only; empty when it has no IInterface.
    virtual TPtr<IInterface> InstancierInterface() = 0;
};

struct IInstanciateurObjetSerialisable : IInterface {
    TAV_GUID("{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
    virtual TObjetSerialisable *Instancier(bool AAutoLiberer) = 0;
};

// Base of the objects that follow the serialisable scheme without being counted
// (exceptions, serialisable streams): _AddRef and _Release answer 1 and do nothing, and
// their owner deletes them. Copyable, so that exceptions can be thrown.
class TObjetSerialisableNonCompte : public IFSTout, public IAvecMetaInfoClasse {
public:
    TObjetSerialisableNonCompte() = default;
    TObjetSerialisableNonCompte(const TObjetSerialisableNonCompte &) = default;
    TObjetSerialisableNonCompte &operator=(const TObjetSerialisableNonCompte &) = default;
    virtual ~TObjetSerialisableNonCompte();

    HRESULT QueryInterface(const TGUID &AIID, void **AObj) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

    IInterface *CommeInterface() { return static_cast<IFSTout *>(this); }
    virtual TClass ClasseObjet() const = 0;

protected:
    // Descendants answering further interfaces extend it.
    virtual bool TrouverInterface(const TGUID &AIID, void **AObj);
};

// Frees an instance made by an instantiator: interfaced objects with Free, the others
// with delete. Empty is ignored.
void LibererInstance(IInterface *AInstance);

// Hands a new interfaced instance to its references (it goes with the last of them). An
// uncounted instance cannot be held so: it is freed and an Exception raised.
TPtr<IInterface> RemettreAuxReferences(IInterface *AInstance);

// Owner of a non-auto-free object or of an instance read back.
struct TLibererObjet {
    template <class T> void operator()(T *AObjet) const {
        if constexpr (std::is_base_of_v<TObjetInterfacable, T>)
            static_cast<TObjetInterfacable *>(AObjet)->Free();
        else if constexpr (std::is_same_v<T, IInterface>)
            LibererInstance(AObjet);
        else
            delete AObjet;
    }
};
template <class T> using TObjetPossede = std::unique_ptr<T, TLibererObjet>;

// Makes an interfaced object that the returned owner frees.
template <class T, class... A> TObjetPossede<T> CreerPossede(A &&...AArguments) {
    T *p = new T(std::forward<A>(AArguments)...);
    TObjetPossede<T> r(p);
    static_cast<TObjetInterfacable *>(p)->AfterConstruction();
    return r;
}

// Raises EInvalidCast ("Transtypage de classe incorrect").
[[noreturn]] void LeverTranstypageIncorrect();
// Raises EIntfCastError ("Interface non supportée").
[[noreturn]] void LeverInterfaceNonSupportee();

// The instance AInstance as a T; otherwise it is freed and EInvalidCast raised.
template <class T> TObjetPossede<T> ConvertirInstance(IInterface *AInstance) {
    if (!AInstance) return {};
    T *t = dynamic_cast<T *>(AInstance);
    if (!t) {
        LibererInstance(AInstance);
        LeverTranstypageIncorrect();
    }
    return TObjetPossede<T>(t);
}

namespace DetailSerialisation {
// The meta-information of C, with C's instantiator attached on first use.
template <class C> TPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    TPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(C::ClassType());
    if (!Supports<IInstanciateur>(m)) C::template DeclarerInstanciateur<C>(m);
    return m;
}
} // namespace DetailSerialisation

// In a serialisable class: DeclarerMetaInfoClasse() gives the class's meta-information,
// registering it and attaching the instantiator that the nearest DeclarerInstanciateur
// template of the class or its ancestors makes for CLASSE (a class that wants its own
// instantiator declares `template <class C> static void DeclarerInstanciateur(const
// TPtr<IMetaInfoClasse> &)`). Calling it again is harmless.
#define TAV_DETAIL_META_INFO_CLASSE(CLASSE)                                                        \
public:                                                                                            \
    static TPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {                                        \
        return ::DetailSerialisation::DeclarerMetaInfoClasse<CLASSE>();                            \
    }                                                                                              \
    TPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }        \
                                                                                                   \
private:

// Declares the class reference and meta-information of a TObjetSerialisable descendant.
// The class must be constructible from its auto-free flag (its virtual constructor).
#define TAV_CLASSE_SERIALISABLE(CLASSE, PARENT)                                                    \
    TAV_CLASSE(CLASSE, PARENT)                                                                     \
    TAV_DETAIL_META_INFO_CLASSE(CLASSE)

// Makes an empty instance of a class for the readers that meet its name.
class TCustomInstanciateur : public TObjetInterfacable, public IInstanciateur {
    TAV_INTERFACES(TCustomInstanciateur, TObjetInterfacable, IInstanciateur)
    TAV_CLASSE(TCustomInstanciateur, TObjetInterfacable)
public:
    explicit TCustomInstanciateur(TClass AClasse);

    IInterface *Instancier() override = 0;
    TPtr<IInterface> InstancierInterface() override;
    TClass GetClasse() const { return FClasse; }

private:
    TClass FClasse;
};

// Makes its instances with a factory of its class.
class TInstanciateurParFabrique : public TCustomInstanciateur {
    TAV_CLASSE(TInstanciateurParFabrique, TCustomInstanciateur)
public:
    using TFabrique = IInterface *(*)();
    TInstanciateurParFabrique(TClass AClasse, TFabrique AFabrique);
    IInterface *Instancier() override { return FFabrique(); }

private:
    TFabrique FFabrique;
};

// Attaches to AMetaInfo, under IInstanciateur, an instantiator of the class I (a
// TInstanciateurParFabrique) making AClasse's instances with AFabrique.
template <class I>
void AttacherInstanciateurParFabrique(const TPtr<IMetaInfoClasse> &AMetaInfo, TClass AClasse,
                                      TInstanciateurParFabrique::TFabrique AFabrique) {
    const TPtr<I> i = Creer<I>(AClasse, AFabrique);
    AMetaInfo->AjouterExtension(IInstanciateur::IID, TPtr<IAvecConteneur>(i.get()));
}

class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public IInstanciateurObjetSerialisable {
    TAV_INTERFACES(TInstanciateurObjetSerialisable, TCustomInstanciateur,
                   IInstanciateurObjetSerialisable)
    TAV_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
public:
    using TFabrique = TObjetSerialisable *(*)(bool AAutoLiberer);

    TInstanciateurObjetSerialisable(TClass AClasse, TFabrique AFabrique);

    // Not auto-free: its owner frees it.
    IInterface *Instancier() override;
    TObjetSerialisable *Instancier(bool AAutoLiberer) override;

private:
    TFabrique FFabrique;
};

// The ready-made base of serialisable objects: it writes and reads its own fields (none
// here; descendants write theirs after their parent's, in a fixed order) and names its
// class by meta-information.
class TObjetSerialisable : public TObjetInterfacable, public IFSTout, public IAvecMetaInfoClasse {
    TAV_INTERFACES(TObjetSerialisable, TObjetInterfacable, IFSTout, IAvecMetaInfoClasse)
    TAV_CLASSE_SERIALISABLE(TObjetSerialisable, TObjetInterfacable)
public:
    explicit TObjetSerialisable(bool AAutoLiberer);

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // Attaches to AMetaInfo a TInstanciateurObjetSerialisable making C objects, under
    // IInstanciateur and IInstanciateurObjetSerialisable.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo);

    // The Boolean false that some stored forms begin with (one byte 0 in the binary form).
    static void EcrireMarqueur(IFormatter *AFormateur);
    static void LireMarqueur(IFormatter *AFormateur);

private:
    static void AttacherInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo, TClass AClasse,
                                      TInstanciateurObjetSerialisable::TFabrique AFabrique);
};

template <class C>
void TObjetSerialisable::DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
    static_assert(std::is_constructible_v<C, bool>,
                  "une classe sérialisable se construit depuis son indicateur d'auto-libération");
    AttacherInstanciateur(AMetaInfo, C::ClassType(), [](bool AAutoLiberer) -> TObjetSerialisable * {
        C *p = new C(AAutoLiberer);
        static_cast<TObjetInterfacable *>(p)->AfterConstruction();
        return p;
    });
}

// Registers "IInstanciateurObjetSerialisable" by name.
void DeclarerInterfacesObjetSerialisable();
