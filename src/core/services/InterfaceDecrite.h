#pragma once

#include "core/objets/Interface.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/InfoType.h"
#include "core/services/InfoServiceInvocable.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

// Described interfaces.
//
// C++ keeps no description of an interface's methods, and this program generates no
// machine code. An interface whose calls must be marshalled (services) or replayed
// (event interfaces of the multi-cast invokers) is therefore declared once, by a list of
// its methods, from which come: the abstract interface itself, its declaration (names,
// parameter modes and types, for TInfoServiceInvocableAuto), a stub that implements the
// interface by packing each call into an argument frame for a concentrator
// (TConcentrateurDInterface::Invoquer), and the replay of a frame on a real
// implementation (TConcentrateurDInterface::TransmettreAppel).
//
//   #define TAV_METHODES_IServiceExemple(METHODE)
//       METHODE(int32_t, Ajouter, (ENTREE, int32_t, A), (ENTREE, int32_t, B))
//       METHODE(void, Renommer, (CONST, QString, ANom), (SORTIE, QString, AAncien))
//       METHODE(void, Vider)
// (each line of the macro ending with a backslash)
//   TAV_INTERFACE_DECRITE(IServiceExemple, IInterface, "{...}", TAV_METHODES_IServiceExemple)
//
// Each method gives its result type (void for none), its name, then its parameters as
// (MODE, TYPE, NAME). The modes and the C++ parameter types they give:
//   ENTREE  TYPE            a value (no flag)
//   CONST   const TYPE &    a const parameter (passed by address unless it fits a register)
//   VAR     TYPE &          in and out, by address
//   SORTIE  TYPE &          out only, by address
//   OUVERT  std::span<const TYPE>   an open array of TYPE (const)
// Every TYPE (and result type) must have a type description (InfoType.h); a type with a
// comma needs an alias. Method names are unique in the interface and its ancestors. The
// parent is IInterface or another described interface, whose methods come first. A
// method's position is the parent's method count (3 for IInterface) + its index here.
// The macro is used at global namespace scope (it specialises TDeclarationInterface).

class TConcentrateurDInterface;

enum class TypeModeDeclare : uint8_t { ENTREE, CONST, VAR, SORTIE, OUVERT };

struct TDeclarationParametre {
    QString Nom;
    TypeModeDeclare Mode;
    // The parameter's type (the element type of an open array).
    const TInfoType *Type;
    // The bytes of the C++ value the stub passes (16 for an open array's pair).
    int32_t TailleNative;
    // The class of the objects it carries (an object reference, or arrays of them): an
    // object of any other class that arrives for it is refused. Empty for other types.
    TClass Classe = nullptr;
};

struct TDeclarationMethode {
    QString Nom;
    // Empty for a procedure.
    const TInfoType *Resultat = nullptr;
    int32_t TailleResultat = 0;
    // As TDeclarationParametre::Classe, for the result.
    TClass ClasseResultat = nullptr;
    // The result can travel in the register word (trivially copyable, 8 bytes at most).
    bool ResultatCopiable = false;
    QList<TDeclarationParametre> Parametres;
};

// What implements the interface for a concentrator: one per concentrator, freed with it.
class TStubInterface {
public:
    TStubInterface() = default;
    TStubInterface(const TStubInterface &) = delete;
    TStubInterface &operator=(const TStubInterface &) = delete;
    virtual ~TStubInterface();
    // The interface reference that clients hold.
    virtual IInterface *Interface() = 0;
};

// The declaration of one described interface: a static object of the program.
struct TDeclarationInterfaceDecrite {
    TGUID Guid;
    QString Nom;
    // The described parent, empty when the parent is IInterface.
    const TDeclarationInterfaceDecrite *Parent = nullptr;
    // The position of the first own method.
    int32_t Premiere = 3;
    QList<TDeclarationMethode> Methodes;
    std::unique_ptr<TStubInterface> (*CreerStub)(TConcentrateurDInterface *AConcentrateur) =
        nullptr;
    // Calls method APosition of ACible (an interface reference of Guid, as IInterface)
    // with the frame's arguments; false for a position it does not know.
    bool (*Rejouer)(IInterface *ACible, int32_t APosition, TTrameAppel ATrame,
                    const TInfoMethodeServiceInvocable *AMethode) = nullptr;

    // IInterface's three included.
    int32_t NombreMethodes() const { return Premiere + int32_t(Methodes.size()); }
    // The declaration of the method at that position (own or inherited), or empty.
    const TDeclarationMethode *Methode(int32_t APosition) const;
};

// The declaration of a described interface registered under that GUID, or empty. A
// declaration registers itself when it is first used (TDeclarationInterface<I>::
// Declaration()); an interface whose descriptions may arrive from a stream before any
// typed use is declared at start-up with DeclarerInterfaceDecrite<I>().
const TDeclarationInterfaceDecrite *DeclarationInterfaceDecrite(const TGUID &AGuid);

template <class I> struct TDeclarationInterface; // specialised by TAV_INTERFACE_DECRITE

template <> struct TDeclarationInterface<IInterface> {
    static constexpr int32_t NombreMethodes = 3;
    template <class TAV_DetailB> struct Stub : TAV_DetailB { using TAV_DetailB::TAV_DetailB; };
    static const TDeclarationInterfaceDecrite *Declaration() { return nullptr; }
    static bool Rejouer(IInterface *, int32_t, TTrameAppel, const TInfoMethodeServiceInvocable *) {
        return false;
    }
};

template <class I> const TDeclarationInterfaceDecrite *DeclarerInterfaceDecrite() {
    return TDeclarationInterface<I>::Declaration();
}

namespace DetailInterfaceDecrite {

// Registers the declaration (once) and answers it.
const TDeclarationInterfaceDecrite *Recenser(const TDeclarationInterfaceDecrite *ADeclaration);

// The concentrator's side, out of line so that this header does not need it.
const TInfoMethodeServiceInvocable *MethodeLiee(TConcentrateurDInterface *AConcentrateur,
                                                int32_t APosition);
void Invoquer(TConcentrateurDInterface *AConcentrateur, int32_t APosition, TTrameAppel ATrame);
[[noreturn]] void LeverResultatNonCopiable(const TInfoMethodeServiceInvocable *AMethode);

// Object parameters travel as TObjetInterfacable pointers (the object serialiser's
// native value). Passed by reference, the C++ variable itself holds one: its class must
// have TObjetInterfacable as its first base (checked on the objects that pass).
template <class V>
constexpr bool EstReferenceObjet =
    std::is_pointer_v<V> &&std::is_base_of_v<TObjetInterfacable, std::remove_pointer_t<V>>;

template <class T> struct TEstListe : std::false_type {};
template <class E> struct TEstListe<QList<E>> : std::true_type {};

// The class of the objects a value of type T carries: T an object reference, or an array
// of them (whose elements are described); empty for the other types.
// Whether C declares its own class reference (TAV_CLASSE): an inherited one would make the
// declared class its parent's, which every object of the parent's family passes.
template <class C>
constexpr bool DeclareSaClasse = std::is_same_v<decltype(&C::ClasseObjet), TClass (C::*)() const>;

template <class T> TClass ClasseObjets() {
    if constexpr (EstReferenceObjet<T>) {
        static_assert(DeclareSaClasse<std::remove_pointer_t<T>>,
                      "la classe d'un paramètre objet doit déclarer sa propre classe (TAV_CLASSE)");
        return std::remove_pointer_t<T>::ClassType();
    } else if constexpr (std::is_array_v<T>)
        return ClasseObjets<std::remove_extent_t<T>>();
    else if constexpr (TEstListe<T>::value)
        return ClasseObjets<typename T::value_type>();
    else
        return nullptr;
}

template <TypeModeDeclare M, class T> TDeclarationParametre Parametre(const char16_t *ANom) {
    using V = std::remove_cvref_t<T>;
    if constexpr (M == TypeModeDeclare::OUVERT) {
        using E = std::remove_const_t<typename V::element_type>;
        static_assert(AvecInfoType<E>, "le type des éléments d'un tableau ouvert doit être décrit");
        return {QString::fromUtf16(ANom), M, InfoType<E>(), 16, ClasseObjets<E>()};
    } else {
        static_assert(AvecInfoType<V>,
                      "le type d'un paramètre d'interface décrite doit être décrit");
        return {QString::fromUtf16(ANom), M, InfoType<V>(), int32_t(sizeof(V)), ClasseObjets<V>()};
    }
}

template <class R>
TDeclarationMethode Methode(const char16_t *ANom,
                            std::initializer_list<TDeclarationParametre> AParams) {
    TDeclarationMethode m;
    m.Nom = QString::fromUtf16(ANom);
    m.Parametres = AParams;
    if constexpr (!std::is_void_v<R>) {
        static_assert(AvecInfoType<R>,
                      "le type du résultat d'une interface décrite doit être décrit");
        static_assert(std::is_default_constructible_v<R>);
        m.Resultat = InfoType<R>();
        m.TailleResultat = int32_t(sizeof(R));
        m.ClasseResultat = ClasseObjets<R>();
        m.ResultatCopiable = std::is_trivially_copyable_v<R> && sizeof(R) <= 8;
    }
    return m;
}

// A 16-aligned argument frame, on the stack when it is small.
class TTrameLocale {
public:
    explicit TTrameLocale(int32_t ATaille) {
        if (ATaille > int32_t(sizeof FLocale)) {
            FTas.reset(new uint64_t[size_t(ATaille + 15) / 8]);
            FDonnees = reinterpret_cast<uint8_t *>(FTas.get());
        }
        std::memset(FDonnees, 0, size_t(ATaille));
    }
    TTrameLocale(const TTrameLocale &) = delete;
    TTrameLocale &operator=(const TTrameLocale &) = delete;
    TTrameAppel Donnees() { return FDonnees; }

private:
    alignas(16) uint8_t FLocale[256];
    std::unique_ptr<uint64_t[]> FTas;
    uint8_t *FDonnees = FLocale;
};

void VerifierObjetEnPremier(const void *AObjet, const TObjetInterfacable *ABase);

template <class V> void VerifierVariableObjet(const void *AVariable) {
    if constexpr (EstReferenceObjet<V>) {
        V objet;
        std::memcpy(&objet, AVariable, sizeof objet);
        if (objet) VerifierObjetEnPremier(objet, static_cast<const TObjetInterfacable *>(objet));
    }
}

// An object of the frame (the object serialiser's native value) as the class V that the
// C++ side declares. What a peer sent may be of another class: it is refused with
// EInvalidCast, never handed on.
template <class V> V ObjetDeClasse(TObjetInterfacable *AObjet) {
    if (!AObjet) return nullptr;
    const V objet = dynamic_cast<V>(AObjet);
    if (!objet)
        LeverObjetDAutreClasse(AObjet->ClasseObjet(),
                               std::remove_pointer_t<V>::ClassType()->ClassName());
    return objet;
}

// The same for an object the caller receives and owns: freed when refused.
template <class V> V ObjetRecu(TObjetInterfacable *AObjet) {
    try {
        return ObjetDeClasse<V>(AObjet);
    } catch (...) {
        AObjet->Free();
        throw;
    }
}

// A slot or a holder read in place as a C++ variable of type V: the object it holds must be
// of class V, with TObjetInterfacable as its first base.
template <class V> void VerifierObjetEnPlace(const void *AAdresse) {
    if constexpr (EstReferenceObjet<V>) {
        TObjetInterfacable *objet;
        std::memcpy(&objet, AAdresse, sizeof objet);
        if (objet) VerifierObjetEnPremier(ObjetDeClasse<V>(objet), objet);
    }
}

// A Boolean made from a peer's bytes may hold any byte, which C++ must not read as a bool:
// each bool of the value (itself, its fields, its elements) that holds another byte than
// 0 or 1 becomes true. Valid values are left untouched, so that a value the caller keeps
// constant is never written.
bool ContientBooleens(const TInfoType *AInfo);
void NormaliserBooleens(void *AValeur, const TInfoType *AInfo);

// The ANombre values of type V from AValeur on.
template <class V> void NormaliserBooleensDe(const void *AValeur, int64_t ANombre = 1) {
    if constexpr (AvecInfoType<V>) {
        static const bool avecBooleens = ContientBooleens(InfoType<V>());
        if (!avecBooleens) return;
        auto *valeurs = static_cast<V *>(const_cast<void *>(AValeur));
        for (int64_t i = 0; i < ANombre; ++i) NormaliserBooleens(valeurs + i, InfoType<V>());
    }
}

// After the call, the outputs the caller receives. An object a variable receives is checked
// by class as a result is: the serialiser's test passes any object of the declared class's
// family. A refused object is freed, the variable emptied.
template <TypeModeDeclare M, class A> void NormaliserSortie(A &AArgument) {
    using V = std::remove_cvref_t<A>;
    if constexpr (M == TypeModeDeclare::VAR || M == TypeModeDeclare::SORTIE) {
        NormaliserBooleensDe<V>(std::addressof(AArgument));
        if constexpr (EstReferenceObjet<V>) {
            TObjetInterfacable *objet;
            std::memcpy(&objet, std::addressof(AArgument), sizeof objet);
            if (objet && !dynamic_cast<V>(objet)) {
                AArgument = nullptr;
                ObjetRecu<V>(objet);
            }
        }
    }
}

// Puts one argument of the stub into the frame: its address for a parameter passed by
// reference, otherwise a bitwise copy of the value (borrowed for the call).
template <TypeModeDeclare M, class A>
void Poser(TTrameAppel ATrame, const TInfoParametreServiceInvocable *AParametre, A &AArgument) {
    using V = std::remove_cvref_t<A>;
    if (AParametre->EstParReference()) {
        VerifierVariableObjet<V>(std::addressof(AArgument));
        AParametre->EcrireAdresseValeur(
            ATrame, const_cast<void *>(static_cast<const void *>(std::addressof(AArgument))));
    } else if constexpr (M == TypeModeDeclare::OUVERT) {
        const void *elements = AArgument.data();
        const int64_t haut = int64_t(AArgument.size()) - 1;
        std::memcpy(ATrame + AParametre->Offset, &elements, 8);
        std::memcpy(ATrame + AParametre->Offset + 8, &haut, 8);
    } else if constexpr (EstReferenceObjet<V>) {
        TObjetInterfacable *objet = AArgument;
        std::memcpy(ATrame + AParametre->Offset, &objet, 8);
    } else {
        std::memcpy(ATrame + AParametre->Offset,
                    static_cast<const void *>(std::addressof(AArgument)), sizeof(A));
    }
}

// The argument of the replayed call, from the frame.
template <TypeModeDeclare M, class A>
A Argument(TTrameAppel ATrame, const TInfoParametreServiceInvocable *AParametre) {
    void *adresse = AParametre->AdresseValeur(ATrame);
    if constexpr (M == TypeModeDeclare::OUVERT) {
        using V = std::remove_cvref_t<A>;
        typename V::pointer elements;
        int64_t haut;
        std::memcpy(&elements, adresse, 8);
        std::memcpy(&haut, static_cast<uint8_t *>(adresse) + 8, 8);
        NormaliserBooleensDe<typename V::value_type>(elements, haut + 1);
        return V(elements, size_t(haut + 1));
    } else if constexpr (EstReferenceObjet<std::remove_cvref_t<A>> && !std::is_reference_v<A>) {
        TObjetInterfacable *objet;
        std::memcpy(&objet, adresse, 8);
        return ObjetDeClasse<A>(objet);
    } else {
        VerifierObjetEnPlace<std::remove_cvref_t<A>>(adresse);
        NormaliserBooleensDe<std::remove_cvref_t<A>>(adresse);
        return *static_cast<std::remove_cvref_t<A> *>(adresse);
    }
}

// Calls AMethode of ACible with the frame's arguments and stores the result where the
// description says: the register word (word 0) or the address in the result's slot.
template <class R, TypeModeDeclare... M, class C, class... A>
void Rejouer(C *ACible, R (C::*AMethode)(A...), TTrameAppel ATrame,
             const TInfoMethodeServiceInvocable *AInfo) {
    static_assert(sizeof...(M) == sizeof...(A));
    constexpr int32_t decalage = std::is_void_v<R> ? 0 : 1;
    const auto appeler = [&]<size_t... Is>(std::index_sequence<Is...>)->R {
        return (ACible->*AMethode)(
            Argument<M, A>(ATrame, AInfo->GetInfoParametre(int32_t(Is) + decalage))...);
    };
    if constexpr (std::is_void_v<R>) {
        appeler(std::index_sequence_for<A...>{});
    } else if (AInfo->ResultatDansRegistre()) {
        if constexpr (EstReferenceObjet<R>) {
            TObjetInterfacable *resultat = appeler(std::index_sequence_for<A...>{});
            std::memcpy(ATrame, &resultat, 8);
        } else if constexpr (std::is_trivially_copyable_v<R> && sizeof(R) <= 8) {
            const R resultat = appeler(std::index_sequence_for<A...>{});
            std::memset(ATrame, 0, 8);
            std::memcpy(ATrame, &resultat, sizeof(R));
        } else {
            LeverResultatNonCopiable(AInfo);
        }
    } else {
        *static_cast<R *>(AInfo->GetInfoParametre(0)->AdresseValeur(ATrame)) =
            appeler(std::index_sequence_for<A...>{});
    }
}

// The root of every stub: the interface I, whose three IInterface entries go through the
// concentrator like every other call.
template <class I> class TRacineStub : public I {
public:
    explicit TRacineStub(TConcentrateurDInterface *AConcentrateur)
        : FConcentrateur(AConcentrateur) {}
    virtual ~TRacineStub() = default;

    HRESULT QueryInterface(const TGUID &AIID, void **AObj) override {
        TTrameLocale trame(56);
        const TGUID *guid = &AIID;
        std::memcpy(trame.Donnees() + 32, &guid, 8);
        std::memcpy(trame.Donnees() + 40, &AObj, 8);
        return HRESULT(Appeler(0, trame.Donnees()));
    }
    int32_t _AddRef() override {
        TTrameLocale trame(32);
        return int32_t(Appeler(1, trame.Donnees()));
    }
    // May free the concentrator, and this stub with it: nothing of the object is read
    // after the call.
    int32_t _Release() override {
        TTrameLocale trame(32);
        return int32_t(Appeler(2, trame.Donnees()));
    }

protected:
    template <class R, TypeModeDeclare... M, class... A>
    R TAV_Transmettre(int32_t APosition, A &...AArguments) {
        TConcentrateurDInterface *concentrateur = FConcentrateur;
        const TInfoMethodeServiceInvocable *m = MethodeLiee(concentrateur, APosition);
        if (!m) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        TTrameLocale locale(m->TaillePile + TailleEnteteTrame);
        TTrameAppel trame = locale.Donnees();
        I *soi = this;
        std::memcpy(trame + TailleEnteteTrame, &soi, 8);
        constexpr int32_t decalage = std::is_void_v<R> ? 0 : 1;
        int32_t i = decalage;
        (Poser<M>(trame, m->GetInfoParametre(i++), AArguments), ...);
        const auto invoquer = [&] {
            Invoquer(concentrateur, APosition, trame);
            (NormaliserSortie<M>(AArguments), ...);
        };
        if constexpr (std::is_void_v<R>) {
            invoquer();
        } else if (m->ResultatDansRegistre()) {
            invoquer();
            if constexpr (EstReferenceObjet<R>) {
                TObjetInterfacable *resultat;
                std::memcpy(&resultat, trame, 8);
                return ObjetRecu<R>(resultat);
            } else if constexpr (std::is_trivially_copyable_v<R> && sizeof(R) <= 8) {
                NormaliserBooleensDe<R>(trame);
                R resultat;
                std::memcpy(&resultat, trame, sizeof(R));
                return resultat;
            } else {
                LeverResultatNonCopiable(m);
            }
        } else {
            R resultat{};
            m->GetInfoParametre(0)->EcrireAdresseValeur(trame, &resultat);
            invoquer();
            NormaliserBooleensDe<R>(&resultat);
            return resultat;
        }
    }

private:
    int64_t Appeler(int32_t APosition, TTrameAppel ATrame) {
        Invoquer(FConcentrateur, APosition, ATrame);
        int64_t r;
        std::memcpy(&r, ATrame, 8);
        return r;
    }

    TConcentrateurDInterface *FConcentrateur; // owns this stub
};

template <class I>
class TStubDe final : public TStubInterface,
                      public TDeclarationInterface<I>::template Stub<TRacineStub<I>> {
public:
    explicit TStubDe(TConcentrateurDInterface *AConcentrateur)
        : TDeclarationInterface<I>::template Stub<TRacineStub<I>>(AConcentrateur) {}
    IInterface *Interface() override { return static_cast<I *>(this); }
};

template <class I>
std::unique_ptr<TStubInterface> CreerStub(TConcentrateurDInterface *AConcentrateur) {
    return std::make_unique<TStubDe<I>>(AConcentrateur);
}

} // namespace DetailInterfaceDecrite

// The preprocessor walk over the parameter tuples (up to 256 of them).
#define TAV_DETAIL_PARENTHESES ()
#define TAV_DETAIL_DEVELOPPER(...)                                                                 \
    TAV_DETAIL_DEVELOPPER3(                                                                        \
        TAV_DETAIL_DEVELOPPER3(TAV_DETAIL_DEVELOPPER3(TAV_DETAIL_DEVELOPPER3(__VA_ARGS__))))
#define TAV_DETAIL_DEVELOPPER3(...)                                                                \
    TAV_DETAIL_DEVELOPPER2(                                                                        \
        TAV_DETAIL_DEVELOPPER2(TAV_DETAIL_DEVELOPPER2(TAV_DETAIL_DEVELOPPER2(__VA_ARGS__))))
#define TAV_DETAIL_DEVELOPPER2(...)                                                                \
    TAV_DETAIL_DEVELOPPER1(                                                                        \
        TAV_DETAIL_DEVELOPPER1(TAV_DETAIL_DEVELOPPER1(TAV_DETAIL_DEVELOPPER1(__VA_ARGS__))))
#define TAV_DETAIL_DEVELOPPER1(...) __VA_ARGS__
// MACRO applied to each tuple, the results separated by commas.
#define TAV_DETAIL_POUR_CHAQUE(MACRO, ...)                                                         \
    __VA_OPT__(TAV_DETAIL_DEVELOPPER(TAV_DETAIL_POUR_CHAQUE_AIDE(MACRO, __VA_ARGS__)))
#define TAV_DETAIL_POUR_CHAQUE_AIDE(MACRO, A1, ...)                                                \
    MACRO A1 __VA_OPT__(, TAV_DETAIL_POUR_CHAQUE_ENCORE TAV_DETAIL_PARENTHESES(MACRO, __VA_ARGS__))
#define TAV_DETAIL_POUR_CHAQUE_ENCORE() TAV_DETAIL_POUR_CHAQUE_AIDE

#define TAV_DETAIL_TYPE_ENTREE(TYPE) TYPE
#define TAV_DETAIL_TYPE_CONST(TYPE) const TYPE &
#define TAV_DETAIL_TYPE_VAR(TYPE) TYPE &
#define TAV_DETAIL_TYPE_SORTIE(TYPE) TYPE &
#define TAV_DETAIL_TYPE_OUVERT(TYPE) std::span<const TYPE>

#define TAV_DETAIL_P_DECL(MODE, TYPE, NOM) TAV_DETAIL_TYPE_##MODE(TYPE) NOM
#define TAV_DETAIL_P_NOM(MODE, TYPE, NOM) NOM
#define TAV_DETAIL_P_MODE(MODE, TYPE, NOM) ::TypeModeDeclare::MODE
#define TAV_DETAIL_P_DECLARATION(MODE, TYPE, NOM)                                                  \
    ::DetailInterfaceDecrite::Parametre<::TypeModeDeclare::MODE, TAV_DETAIL_TYPE_##MODE(TYPE)>(    \
        u"" #NOM)

#define TAV_DETAIL_VIRTUELLE(RESULTAT, NOM, ...)                                                   \
    virtual RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_DECL, __VA_ARGS__)) = 0;
#define TAV_DETAIL_POSITION(RESULTAT, NOM, ...) TAV_P_##NOM,
#define TAV_DETAIL_UN(RESULTAT, NOM, ...) +1
#define TAV_DETAIL_STUB(RESULTAT, NOM, ...)                                                        \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_DECL, __VA_ARGS__)) override {                \
        return this->template TAV_Transmettre<RESULTAT __VA_OPT__(                                 \
            , TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_MODE, __VA_ARGS__))>(                            \
            TAV_P_##NOM __VA_OPT__(, TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_NOM, __VA_ARGS__)));      \
    }
#define TAV_DETAIL_REJOUER(RESULTAT, NOM, ...)                                                     \
    case TAV_P_##NOM:                                                                              \
        ::DetailInterfaceDecrite::Rejouer<RESULTAT __VA_OPT__(                                     \
            , TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_MODE, __VA_ARGS__))>(cible, &Interface::NOM,     \
                                                                       ATrame, AMethode);          \
        return true;
#define TAV_DETAIL_METHODE(RESULTAT, NOM, ...)                                                     \
    d.Methodes.append(::DetailInterfaceDecrite::Methode<RESULTAT>(                                 \
        u"" #NOM, {TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_DECLARATION, __VA_ARGS__)}));

// At namespace scope: declares the interface INTERFACE (derived from PARENT, with the
// GUID text GUID) whose methods METHODES lists, and its declaration.
#define TAV_INTERFACE_DECRITE(INTERFACE, PARENT, GUID, METHODES)                                   \
    struct INTERFACE : PARENT {                                                                    \
        TAV_GUID(GUID)                                                                             \
        METHODES(TAV_DETAIL_VIRTUELLE)                                                             \
                                                                                                   \
    protected:                                                                                     \
        ~INTERFACE() = default;                                                                    \
    };                                                                                             \
    template <> struct TDeclarationInterface<INTERFACE> {                                          \
        using Interface = INTERFACE;                                                               \
        enum : int32_t {                                                                           \
            TAV_DetailAvant = TDeclarationInterface<PARENT>::NombreMethodes - 1,                   \
            METHODES(TAV_DETAIL_POSITION) TAV_DetailFin                                            \
        };                                                                                         \
        static constexpr int32_t NombreMethodes = TAV_DetailFin;                                   \
        template <class TAV_DetailB>                                                               \
        struct Stub : TDeclarationInterface<PARENT>::template Stub<TAV_DetailB> {                  \
            using TAV_DetailBase =                                                                 \
                typename TDeclarationInterface<PARENT>::template Stub<TAV_DetailB>;                \
            using TAV_DetailBase::TAV_DetailBase;                                                  \
            METHODES(TAV_DETAIL_STUB)                                                              \
        };                                                                                         \
        static bool Rejouer(IInterface *ACible, int32_t APosition, TTrameAppel ATrame,             \
                            const TInfoMethodeServiceInvocable *AMethode) {                        \
            [[maybe_unused]] Interface *cible = static_cast<Interface *>(ACible);                  \
            switch (APosition) {                                                                   \
                METHODES(TAV_DETAIL_REJOUER)                                                       \
            default: break;                                                                        \
            }                                                                                      \
            return TDeclarationInterface<PARENT>::Rejouer(ACible, APosition, ATrame, AMethode);    \
        }                                                                                          \
        static const TDeclarationInterfaceDecrite *Declaration() {                                 \
            static const TDeclarationInterfaceDecrite declaration = [] {                           \
                TDeclarationInterfaceDecrite d;                                                    \
                d.Guid = INTERFACE::IID;                                                           \
                d.Nom = QStringLiteral(#INTERFACE);                                                \
                d.Parent = TDeclarationInterface<PARENT>::Declaration();                           \
                d.Premiere = TDeclarationInterface<PARENT>::NombreMethodes;                        \
                METHODES(TAV_DETAIL_METHODE)                                                       \
                d.CreerStub = &::DetailInterfaceDecrite::CreerStub<INTERFACE>;                     \
                d.Rejouer = &Rejouer;                                                              \
                return d;                                                                          \
            }();                                                                                   \
            return ::DetailInterfaceDecrite::Recenser(&declaration);                               \
        }                                                                                          \
    };
