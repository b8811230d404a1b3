/*
 * Checks that an interface known only from its description can be called like a compiled one, and
 * that its calls can be replayed on a real object. A call on the dynamic interface reaches
 * TConcentrateurEssai::Invoquer as a frame, which is copied and then passed by TransmettreAppel to
 * Cible, whose results and outputs come back to the caller. DeclarerInterface has to come before
 * GetInterfaceDynamique, which gives nothing until then. The later tests cover descriptions that
 * differ from the declared interface, and objects whose class or address must be checked on the
 * way.
 */
#include "core/services/InterfacesEssai.h"

#include "core/services/ConcentrateurDInterface.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Keeps the frames it receives and replays them on a target.
class TConcentrateurEssai : public TConcentrateurDInterface {
public:
    TConcentrateurEssai() : TConcentrateurDInterface(true) {}

    int32_t Invoquer(int32_t AMethode, TTrameAppel ATrame) override {
        // The base goes first; a non-zero result from it ends the call here, neither recorded nor
        // replayed.
        const int32_t r = TConcentrateurDInterface::Invoquer(AMethode, ATrame);
        if (r) return r;
        Positions.append(AMethode);
        const int32_t taille = Description()->GetMethode(AMethode)->TaillePile;
        // The bytes are copied because the frame belongs to the call in progress. TaillePile does
        // not count the header, hence the addition. The copy is made before the replay, so it
        // shows what the caller sent, not what the target wrote.
        Trames.append(
            QByteArray(reinterpret_cast<const char *>(ATrame), taille + TailleEnteteTrame));
        // Without a target the call is only recorded. An exception from the replay passes on to
        // the caller, after the position and frame have been noted.
        if (Cible) TransmettreAppel(Cible.get(), AMethode, ATrame);
        return taille;
    }

    QList<int32_t> Positions;
    QList<QByteArray> Trames;
    TPtr<IInterface> Cible;
};

// Records the calls it receives.
class TCibleEssai : public TObjetInterfacable, public IEssaiDisposition {
    TAV_INTERFACES(TCibleEssai, TObjetInterfacable, IEssaiDisposition)
public:
    TCibleEssai() : TObjetInterfacable(true) {}

    void SansParametre() override { Appels.append(QStringLiteral("SansParametre")); }
    void AvecConst(const TypeTroisOctetsEssai &ATrois, const int32_t &AEntier) override {
        Appels.append(QStringLiteral("AvecConst %1 %2 %3 %4")
                          .arg(ATrois.A)
                          .arg(ATrois.B)
                          .arg(ATrois.C)
                          .arg(AEntier));
    }
    // The operands weigh differently, so swapped arguments would show: 4 and 2 give 42, but 2 and
    // 4 would give 24.
    QString ResultatChaine(int32_t A, int32_t B) override { return QString::number(A * 10 + B); }
    // The conversion truncates: 21.25 doubles to 42.5 and gives 42.
    int32_t ResultatEntier(double AReel) override { return int32_t(AReel * 2); }
    // Exercises both ways back at once: the caller's string is changed in place and its new length
    // is the result.
    int32_t AvecVar(QString &ATexte) override {
        ATexte += QStringLiteral("!");
        return int32_t(ATexte.size());
    }
    void Cinq(double B, double C, int32_t D, int32_t E, int32_t F) override {
        Appels.append(QStringLiteral("Cinq %1 %2 %3 %4 %5").arg(B).arg(C).arg(D).arg(E).arg(F));
    }
    void Eleves(const QList<TypeEleveEssai> &ATableauEleves,
                QList<TypeEleveEssai> &AElevesEnErreur) override {
        AElevesEnErreur = ATableauEleves;
    }
    // The sum is held in 64 bits, and an empty span gives 0.
    int64_t Somme(std::span<const int32_t> AValeurs) override {
        int64_t s = 0;
        for (const int32_t v : AValeurs) s += v;
        return s;
    }

    void Types(const TGUID &, const double &, TypeEnsemble12Essai,
               const TypeCompacteEssai &) override {}

    QStringList Appels;
};

// Reads a value at a byte offset of a recorded frame. Copying with memcpy avoids any demand on
// alignment or type; the caller must keep AOffset + sizeof(T) within the frame.
template <class T> T Mot(const QByteArray &ATrame, int32_t AOffset) {
    T v;
    std::memcpy(&v, ATrame.constData() + AOffset, sizeof v);
    return v;
}

// The usual setup: a concentrator bound to IEssaiDisposition, its dynamic interface, and a
// recording target on which each call is replayed.
struct TMonte {
    TPtr<TConcentrateurEssai> Concentrateur = Creer<TConcentrateurEssai>();
    TPtr<TCibleEssai> Cible = Creer<TCibleEssai>();
    TPtr<IEssaiDisposition> Interface;

    TMonte() {
        // The binding must precede the next line, since GetInterfaceDynamique returns null on an
        // unbound concentrator.
        Concentrateur->DeclarerInterface(InfoServiceInvocableAuto<IEssaiDisposition>());
        Interface = Interroger<IEssaiDisposition>(Concentrateur->GetInterfaceDynamique());
        Concentrateur->Cible = Interroger<IEssaiDisposition>(Cible.get());
    }
};

} // namespace

TEST(ConcentrateurDInterface, LesEntreesDIInterfaceSontCellesDeLObjet) {
    TMonte m;
    ASSERT_TRUE(m.Interface);
    // The generated reference counts on the object.
    const int32_t avant = m.Concentrateur->RefCount();
    EXPECT_EQ(m.Interface->_AddRef(), avant + 1);
    EXPECT_EQ(m.Interface->_Release(), avant);
    TPtr<IInterface> identite;
    EXPECT_EQ(m.Interface->QueryInterface(IInterface::IID, identite.AdresseSortie()), S_OK);
    // Asking for IInterface must give the object's own identity rather than the generated
    // reference, so that references to one object can be compared.
    EXPECT_EQ(identite.get(), m.Concentrateur->CommeInterface());
    TPtr<IEssaiDisposition> encore;
    EXPECT_EQ(m.Interface->QueryInterface(IEssaiDisposition::IID, encore.AdresseSortie()), S_OK);
    EXPECT_EQ(encore.get(), m.Interface.get());
    // The type of this pointer plays no part: the query uses an undeclared GUID, and the pointer
    // only supplies an address for the output.
    TPtr<IInfoServiceInvocable> absente;
    EXPECT_EQ(m.Interface->QueryInterface(GuidDe("{11111111-2222-3333-4444-555555555555}"),
                                          absente.AdresseSortie()),
              E_NOINTERFACE);
    // The reference counting and queries above are not calls of the described interface, so none
    // of them may be recorded.
    EXPECT_TRUE(m.Concentrateur->Positions.isEmpty());
}

// Support for the interface comes from the binding and not from the C++ class, so the same object
// answers no before DeclarerInterface and yes after it.
TEST(ConcentrateurDInterface, LInterfaceDecriteNApparaitQuApresLaLiaison) {
    const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
    EXPECT_FALSE(Supports<IEssaiDisposition>(c.get()));
    EXPECT_FALSE(c->GetInterfaceDynamique());
    c->DeclarerInterface(InfoServiceInvocableAuto<IEssaiDisposition>());
    EXPECT_TRUE(Supports<IEssaiDisposition>(c.get()));
}

TEST(ConcentrateurDInterface, LaTrameTientLesArgumentsDansLOrdreDesEmplacements) {
    TMonte m;
    m.Interface->Cinq(1.5, -2.25, 7, 8, 9);
    ASSERT_EQ(m.Concentrateur->Positions, QList<int32_t>{8});
    const QByteArray &t = m.Concentrateur->Trames[0];
    // Word 3 is the reference the caller used; words 4 to 8 the arguments.
    EXPECT_EQ(Mot<IEssaiDisposition *>(t, 24), m.Interface.get());
    EXPECT_EQ(Mot<double>(t, 32), 1.5);
    EXPECT_EQ(Mot<double>(t, 40), -2.25);
    // An argument takes a whole 8-byte word even when it is an int32_t: D is word 6 at 48, E word
    // 7 at 56 and F word 8 at 64.
    EXPECT_EQ(Mot<int32_t>(t, 48), 7);
    EXPECT_EQ(Mot<int32_t>(t, 56), 8);
    EXPECT_EQ(Mot<int32_t>(t, 64), 9);
    // 0x06 is binary 110: bit 0 belongs to the interface reference and stays clear, bits 1 and 2
    // mark the doubles B and C, and the integers after them set nothing.
    EXPECT_EQ(m.Concentrateur->Description()->GetMethode(8)->MasqueSse, 0x06);
    // The replay hands the target the same six values.
    EXPECT_EQ(m.Cible->Appels, QStringList{QStringLiteral("Cinq 1.5 -2.25 7 8 9")});
}

// Covers the ways a value returns through the replay: a string result, an integer result, a
// variable changed in place, and a list filled by the target.
TEST(ConcentrateurDInterface, LeRejeuRendLesResultatsEtLesSorties) {
    TMonte m;
    EXPECT_EQ(m.Interface->ResultatChaine(4, 2), QStringLiteral("42"));
    EXPECT_EQ(m.Interface->ResultatEntier(21.25), 42);
    QString texte = QStringLiteral("abc");
    EXPECT_EQ(m.Interface->AvecVar(texte), 4);
    EXPECT_EQ(texte, QStringLiteral("abc!"));
    m.Interface->AvecConst({1, 2, 3}, 77);
    EXPECT_EQ(m.Cible->Appels.last(), QStringLiteral("AvecConst 1 2 3 77"));
    const int32_t valeurs[] = {5, 6, 7};
    EXPECT_EQ(m.Interface->Somme(valeurs), 18);
    // An empty open array must reach the target as an empty span, not as a missing argument.
    EXPECT_EQ(m.Interface->Somme({}), 0);
    QList<TypeEleveEssai> erreurs;
    m.Interface->Eleves({{12, QStringLiteral("Zoé"), {1, 2}}}, erreurs);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_EQ(erreurs[0].Nom, QStringLiteral("Zoé"));
    EXPECT_EQ(erreurs[0].Parties, (QList<uint32_t>{1, 2}));
}

namespace {
// Target for the derived interface. It implements the two inherited methods and the added one,
// each with an effect the test can tell apart.
class TDeriveEssai : public TObjetInterfacable, public IEssaiDerive {
    TAV_INTERFACES(TDeriveEssai, TObjetInterfacable, IEssaiDerive)
public:
    TDeriveEssai() : TObjetInterfacable(true) {}
    void SurValeur(int32_t AValeur) override { Recu.append(AValeur); }
    void SurTexte(const QString &, int32_t &ACompteur) override { ACompteur += 2; }
    int32_t EnPlus(int32_t A) override { return A + 1; }
    QList<int32_t> Recu;
};
} // namespace

TEST(ConcentrateurDInterface, UneInterfaceDeriveeReprendLesMethodesDeSonParent) {
    const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
    c->DeclarerInterface(InfoServiceInvocableAuto<IEssaiDerive>());
    const TPtr<TDeriveEssai> cible = Creer<TDeriveEssai>();
    c->Cible = Interroger<IEssaiDerive>(cible.get());
    const TPtr<IEssaiDerive> i = Interroger<IEssaiDerive>(c->GetInterfaceDynamique());
    i->SurValeur(3);
    int32_t compteur = 0;
    i->SurTexte(QString(), compteur);
    EXPECT_EQ(i->EnPlus(41), 42);
    // The two inherited methods keep their positions 3 and 4, and the derived interface's own
    // method follows at 5.
    EXPECT_EQ(c->Positions, (QList<int32_t>{3, 4, 5}));
    EXPECT_EQ(cible->Recu, QList<int32_t>{3});
    EXPECT_EQ(compteur, 2);
}

TEST(ConcentrateurDInterface, UneDescriptionQuiNeCorrespondPasEstRefusee) {
    // Alters a description before it is declared and tells whether the binding refused it. Only
    // Exception counts as a refusal; another type would escape and fail the test.
    const auto refusee = [](const std::function<void(TInfoServiceInvocable *)> &AModifier) {
        const auto d = InfoServiceInvocableAuto<IEssaiDisposition>();
        AModifier(d.get());
        const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
        try {
            c->DeclarerInterface(d);
        } catch (const Exception &) {
            return true;
        }
        return false;
    };
    // The unaltered description is tried first and must pass, otherwise the refusals below would
    // prove nothing.
    EXPECT_FALSE(refusee([](TInfoServiceInvocable *) {}));
    // A method less, an input made an output, a by-reference output made a value, a
    // serialiser of another size.
    EXPECT_TRUE(refusee(
        [](TInfoServiceInvocable *d) { d->DefinirNombreMethodes(d->NombreMethodes() - 1); }));
    // Method 4 is AvecConst, which has no result, so index 1 is its second parameter, AEntier.
    EXPECT_TRUE(refusee([](TInfoServiceInvocable *d) {
        d->GetMethode(4)->GetInfoParametre(1)->Modes |= mpSortant;
    }));
    // Method 7 is AvecVar. Its result takes index 0, so index 1 is ATexte; the assignment replaces
    // the whole set of modes and so drops the by-reference one.
    EXPECT_TRUE(refusee([](TInfoServiceInvocable *d) {
        d->GetMethode(7)->GetInfoParametre(1)->Modes = mpEntrant | mpSortant;
    }));
    // Method 6 is ResultatEntier, whose parameter AReel is a double of 8 bytes, while the raw
    // serialiser put in its place handles 4.
    EXPECT_TRUE(refusee([](TInfoServiceInvocable *d) {
        d->GetMethode(6)->GetInfoParametre(1)->Serialisateur =
            Creer<TSerialisateurParametreRaw>(4, -1);
    }));
    // An interface that is not declared.
    const TPtr<TInfoServiceInvocable> inconnue = Creer<TInfoServiceInvocable>();
    inconnue->Guid = GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    EXPECT_THROW(Creer<TConcentrateurEssai>()->DeclarerInterface(
                     TPtr<IInfoServiceInvocable>(inconnue.get())),
                 Exception);
}

namespace {
class TObjetsEssai : public TObjetInterfacable, public IEssaiObjets {
    TAV_INTERFACES(TObjetsEssai, TObjetInterfacable, IEssaiObjets)
public:
    TObjetsEssai() : TObjetInterfacable(true) {}
    // Valeur lies in the first base, so the increment lands in the right place only if the pointer
    // was converted back from the interfaced part.
    TObjetDecaleEssai *Rendre(TObjetDecaleEssai *AObjet) override {
        AObjet->Valeur += 1;
        return AObjet;
    }
    void Remplacer(TObjetDecaleEssai *&AVariable) override { AVariable = nullptr; }
};
} // namespace

TEST(ConcentrateurDInterface, LesObjetsPassentParLeurPartieInterfacable) {
    const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
    c->DeclarerInterface(InfoServiceInvocableAuto<IEssaiObjets>());
    const TPtr<TObjetsEssai> cible = Creer<TObjetsEssai>();
    c->Cible = Interroger<IEssaiObjets>(cible.get());
    const TPtr<IEssaiObjets> i = Interroger<IEssaiObjets>(c->GetInterfaceDynamique());
    const TPtr<TObjetDecaleEssai> objet = Creer<TObjetDecaleEssai>();
    // Compared as pointers to the full class: the result too must be converted back to the address
    // the caller passed.
    EXPECT_EQ(i->Rendre(objet.get()), objet.get());
    EXPECT_EQ(objet->Valeur, 1);
    // By reference the variable itself would hold the interfaced part: refused.
    TObjetDecaleEssai *variable = objet.get();
    EXPECT_THROW(i->Remplacer(variable), EInvalidCast);
    // A null variable has no part to convert, so the same call goes through.
    variable = nullptr;
    EXPECT_NO_THROW(i->Remplacer(variable));
}

namespace {
// Has no TAV_CLASSE line, unlike TObjetDecaleEssai, and stands for an object of the wrong class
// put into a frame.
class TAutreObjetEssai : public TObjetInterfacable {
public:
    TAutreObjetEssai() : TObjetInterfacable(true) {}
    int64_t Valeurs[4] = {};
};
} // namespace

// Builds the frames by hand, because the typed interface would not let a caller pass an object of
// this class. The concentrator only supplies the description and the replay; it has no Cible of
// its own.
TEST(ConcentrateurDInterface, LeRejeuNePassePasUnObjetDUneAutreClasse) {
    const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
    c->DeclarerInterface(InfoServiceInvocableAuto<IEssaiObjets>());
    const TPtr<TObjetsEssai> cible = Creer<TObjetsEssai>();
    const TPtr<IEssaiObjets> i = Interroger<IEssaiObjets>(cible.get());
    const TPtr<TAutreObjetEssai> autre = Creer<TAutreObjetEssai>();
    TObjetInterfacable *objet = autre.get();
    // Rendre takes the object by value, Remplacer by reference.
    for (const int32_t position : {3, 4}) {
        const TInfoMethodeServiceInvocable *m = c->Description()->GetMethode(position);
        DetailInterfaceDecrite::TTrameLocale trame(m->TaillePile + TailleEnteteTrame);
        // Rendre has a result, which takes index 0, so its object is at index 1; Remplacer has
        // none, so its object is at index 0.
        const TInfoParametreServiceInvocable *p = m->GetInfoParametre(position == 3 ? 1 : 0);
        // By reference the frame holds the address of the variable, by value the object pointer
        // itself. The variable must therefore stay alive until the replay is over.
        if (p->EstParReference())
            p->EcrireAdresseValeur(trame.Donnees(), &objet);
        else
            std::memcpy(p->AdresseValeur(trame.Donnees()), &objet, sizeof objet);
        EXPECT_THROW(c->TransmettreAppel(i.get(), position, trame.Donnees()), EInvalidCast)
            << position;
    }
}

namespace {
// An object of the interfaced family but not of the declared class, as a peer's serialiser
// could hand it (the serialiser's class test passes it).
class TEtrangerEssai : public TObjetInterfacable {
    TAV_CLASSE(TEtrangerEssai, TObjetInterfacable)
public:
    TEtrangerEssai() : TObjetInterfacable(false) {}
};
class TObjetsRecusEssai : public TObjetInterfacable, public IEssaiObjetsRecus {
    TAV_INTERFACES(TObjetsRecusEssai, TObjetInterfacable, IEssaiObjetsRecus)
public:
    TObjetsRecusEssai() : TObjetInterfacable(true) {}
    // Chooses what the next calls hand out: false gives an object of the declared class, true one
    // of a foreign class.
    bool Etranger = false;
    TObjetRecuEssai *Nouveau() {
        // The inner cast first yields the TObjetInterfacable part, the only base of
        // TObjetRecuEssai, so the class check can read the object's real class. The pointer is
        // meant for that check and not for use as a TObjetRecuEssai.
        return Etranger ? reinterpret_cast<TObjetRecuEssai *>(
                              static_cast<TObjetInterfacable *>(new TEtrangerEssai))
                        : new TObjetRecuEssai;
    }
    void Donner(TObjetRecuEssai *&AObjet) override { AObjet = Nouveau(); }
    void Echanger(TObjetRecuEssai *&AVariable) override { AVariable = Nouveau(); }
};
} // namespace

// What a variable receives, SORTIE or VAR, is checked by class as a result is: an object of
// another class is refused (EInvalidCast), freed, and the variable left empty.
TEST(ConcentrateurDInterface, UnObjetRecuParUneVariableEstVerifie) {
    const TPtr<TConcentrateurEssai> c = Creer<TConcentrateurEssai>();
    c->DeclarerInterface(InfoServiceInvocableAuto<IEssaiObjetsRecus>());
    const TPtr<TObjetsRecusEssai> cible = Creer<TObjetsRecusEssai>();
    c->Cible = Interroger<IEssaiObjetsRecus>(cible.get());
    const TPtr<IEssaiObjetsRecus> i = Interroger<IEssaiObjetsRecus>(c->GetInterfaceDynamique());
    for (const bool etranger : {false, true}) {
        SCOPED_TRACE(etranger);
        cible->Etranger = etranger;
        // Both start null on each pass, so a non-null value afterwards can only come from the
        // call.
        TObjetRecuEssai *sortie = nullptr, *variable = nullptr;
        if (etranger) {
            EXPECT_THROW(i->Donner(sortie), EInvalidCast);
            EXPECT_THROW(i->Echanger(variable), EInvalidCast);
        } else {
            i->Donner(sortie);
            i->Echanger(variable);
        }
        EXPECT_EQ(sortie != nullptr, !etranger);
        EXPECT_EQ(variable != nullptr, !etranger);
        // An accepted object now belongs to the caller. After a refusal the variable is null and
        // there is nothing to free.
        if (sortie) sortie->Free();
        if (variable) variable->Free();
    }
    static_assert(DetailInterfaceDecrite::DeclareSaClasse<TObjetRecuEssai>);
    static_assert(!DetailInterfaceDecrite::DeclareSaClasse<TAutreObjetEssai>);
}

TEST(ConcentrateurDInterface, LaClasseDesObjetsFaitPartieDeLaDescription) {
    const auto refusee = [](TClass AClasse) {
        const auto d = InfoServiceInvocableAuto<IEssaiObjets>();
        // Method 3 is Rendre and index 1 its AObjet, index 0 being the result. Only the class
        // declared by that parameter's serialiser changes.
        dynamic_cast<TSerialisateurParametreObject *>(
            d->GetMethode(3)->GetInfoParametre(1)->Serialisateur.get())
            ->DeclarerClasse(AClasse);
        try {
            Creer<TConcentrateurEssai>()->DeclarerInterface(d);
        } catch (const Exception &) {
            return true;
        }
        return false;
    };
    // Declaring the same class again must be accepted; an unrelated class, or none, makes the
    // description differ from the interface.
    EXPECT_FALSE(refusee(TObjetDecaleEssai::ClassType()));
    EXPECT_TRUE(refusee(TErreur::ClassType()));
    EXPECT_TRUE(refusee(nullptr));
}
