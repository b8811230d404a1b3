/*
 * Guardians are created with faulty contact rows, keys, credentials or birth names, then the
 * verifier is run to report and repair them. SetUp installs two fake services for every test, so
 * each repair reaches the tables and leaves a trace: the guardian service notes its calls, and the
 * credential service the numbers it deletes. A test run must only report; a correcting run is
 * judged by the rows, the calls, and often a second run that finds nothing.
 */
#include "verify/familles/VerificateurResponsable.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServiceResponsableVerifie.h"

#include "school/eleves/Authentifiant.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/lieux/Coordonnees.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The consent byte of a contact row written in place, as a damaged file holds it.
void EcrireOctetSMS(TBaseEcoleEssai &ABase, uint32_t ACoordonnees, uint8_t AOctet) {
    // Writes into the table's stored row, bypassing Modifier, so the row must exist. The byte is
    // copied with memcpy because assigning 2 to a bool would store true, and the damage would be
    // lost.
    auto *c = const_cast<TypeCoordonnees *>(ABase.XiCoordonnees->Get(ACoordonnees));
    std::memcpy(&c->SMSAutorise, &AOctet, 1);
}

// The guardian service on the tables, each call noted.
class TFauxServiceResponsable : public TObjetInterfacable, public IServiceResponsableVerifie {
    TAV_INTERFACES(TFauxServiceResponsable, TObjetInterfacable, IServiceResponsableVerifie)
public:
    explicit TFauxServiceResponsable(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void AffecterAuthentifiantParDefaut(uint32_t AResponsable) override {
        Appels.append(u"Defaut"_s);
        Changer(AResponsable, [&](TypeResponsable &r) {
            // The guardian's number in the name keeps the default credentials of two guardians
            // distinct. The same holds for the ENT credential below.
            r.NumeroAuthentifiant = FBase.CreerAuthentifiant(u"defaut%1"_s.arg(AResponsable));
        });
    }
    void AffecterAuthentifiantENTParDefaut(uint32_t AResponsable) override {
        Appels.append(u"DefautENT"_s);
        Changer(AResponsable, [&](TypeResponsable &r) {
            r.NumeroAuthentifiantENT = FBase.CreerAuthentifiant(u"ent%1"_s.arg(AResponsable));
        });
    }
    void ModifierAutorisationSMS(uint32_t AResponsable, bool AAutorise) override {
        Appels.append(u"SMS %1"_s.arg(AAutorise));
        // In place: the damaged row cannot be copied.
        EcrireOctetSMS(FBase, FBase.XiResponsable->GetExistant(AResponsable).NumeroCoordonnees,
                       AAutorise ? 1 : 0);
    }
    void ModifierSurModele(uint32_t AResponsable, TypeResponsable &ARecord) override {
        Appels.append(u"ModifierSurModele"_s);
        FBase.XiResponsable->Modifier(AResponsable, ARecord);
    }
    void ModifierSurModeleAvecCoordonnees(uint32_t AResponsable, TypeResponsable &ARecord,
                                          TypeCoordonnees &ACoordonnees) override {
        Appels.append(u"AvecCoordonnees"_s);
        // The contact row is found through ARecord, which must therefore carry the number of an
        // existing one.
        FBase.XiCoordonnees->Modifier(ARecord.NumeroCoordonnees, ACoordonnees);
        FBase.XiResponsable->Modifier(AResponsable, ARecord);
    }
    void Supprimer(uint32_t AResponsable) override {
        Appels.append(u"Supprimer %1"_s.arg(AResponsable));
        FBase.XiResponsable->SupprimerNumeros(TCardinalDynArray{AResponsable});
    }

private:
    TBaseEcoleEssai &FBase;
    // Changes a copy and writes it back with Modifier, so fields that AChanger leaves alone are
    // kept.
    template <class F> void Changer(uint32_t AResponsable, F AChanger) {
        TypeResponsable r = FBase.XiResponsable->GetExistant(AResponsable);
        AChanger(r);
        FBase.XiResponsable->Modifier(AResponsable, r);
    }
};

// The credential service: only the deletion is called.
class TFauxServiceAuthentifiantResponsable : public TObjetInterfacable,
                                             public IServiceAuthentifiant {
    TAV_INTERFACES(TFauxServiceAuthentifiantResponsable, TObjetInterfacable, IServiceAuthentifiant)
public:
    explicit TFauxServiceAuthentifiantResponsable(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Keeps the deleted numbers in order, since the guardian no longer holds them once it has been
    // repaired.
    TCardinalDynArray Supprimes;

    // This operation and the next five throw, so a call that the tests do not foresee ends in an
    // exception instead of passing unnoticed.
    void Creer(TypeAuthentifiant &, uint32_t &) override { Refus(); }
    void Modifier(uint32_t, TypeAuthentifiant &, bool) override { Refus(); }
    void ModifierLogin(uint32_t, const TypeLoginChiffre &) override { Refus(); }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre &) override { Refus(); }
    void ModifierMasquerMotDePasse(uint32_t, bool) override { Refus(); }
    void FaireSurChangement(uint32_t, uint32_t) override { Refus(); }
    void Supprimer(uint32_t AAuthentifiant) override {
        Supprimes.append(AAuthentifiant);
        FBase.XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{AAuthentifiant});
    }

private:
    TBaseEcoleEssai &FBase;
    [[noreturn]] static void Refus() { throw Exception(u"inattendu"_s); }
};

struct Responsables : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceResponsable> Faux;
    TPtr<TFauxServiceAuthentifiantResponsable> Authentifiants;

    void SetUp() override {
        Faux = InstallerServiceEssai<IServiceResponsableVerifie, TFauxServiceResponsable>(*Base);
        Authentifiants =
            InstallerServiceEssai<IServiceAuthentifiant, TFauxServiceAuthentifiantResponsable>(
                *Base);
    }
    // A guardian with a contact row of that first address line and mobile number.
    uint32_t Responsable(const QString &ANom, const QString &APrenoms,
                         const QString &AAdresse = u"1 rue Haute"_s,
                         const QString &APortable = QString()) {
        // The contact row comes first because the guardian is created with its number. The first
        // names are added afterwards by rewriting the guardian.
        TypeCoordonnees c = Base->XiCoordonnees->Defaut();
        c.Adresse1 = AAdresse;
        // With the default argument the number is empty and only the prefix 33 is set, which
        // counts as having no mobile.
        c.TelephonePortable = TypeTelephone::Create(u"33"_s, APortable);
        const uint32_t n = CreerResponsableEssai(*Base, ANom, Base->XiCoordonnees->Creer(c));
        TypeResponsable r = Base->XiResponsable->GetExistant(n);
        r.Prenoms = APrenoms;
        Base->XiResponsable->Modifier(n, r);
        return n;
    }
    const TypeResponsable &Lire(uint32_t AResponsable) {
        return Base->XiResponsable->GetExistant(AResponsable);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurResponsable>(*Base, Base->XiResponsable, ACorriger);
    }
};

TEST_F(Responsables, LesCorrecteursTrouventLeursChamps) {
    // Pins the number of correctors retained for this table; it must follow any corrector added or
    // removed.
    EXPECT_EQ(CorrecteursRetenus<TVerificateurResponsable>(*Base, Base->XiResponsable), 9);
}

TEST_F(Responsables, UnOctetDeConsentementDeuxSuitLeTelephonePortable) {
    const uint32_t avec = Responsable(u"MARTIN"_s, u"Paul"_s, u"1 rue"_s, u"612345678"_s);
    const uint32_t sans = Responsable(u"DURAND"_s, u"Léa"_s, u"2 rue"_s);
    // The value 2 is neither false nor true, so the verifier must choose one for each guardian.
    for (const uint32_t n : {avec, sans}) EcrireOctetSMS(*Base, Lire(n).NumeroCoordonnees, 2);
    const QString test = Verifier(false);
    EXPECT_EQ(test.count(u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable"_s), 2)
        << test.toStdString();
    // The services are installed, so an empty list shows that a test run does not call them.
    EXPECT_TRUE(Faux->Appels.isEmpty());
    EXPECT_TRUE(Verifier(true).contains(u"Valeur Coordonnee.SMSAutorise corrigée"_s));
    // Consent is derived from the mobile number: granted to the guardian who has one, refused to
    // the other, in order of creation.
    EXPECT_EQ(Faux->Appels, (QStringList{u"SMS 1"_s, u"SMS 0"_s}));
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Responsables, UneCleAvecBlancsEstCoupeeEtRendueUnique) {
    Responsable(u"MARTIN"_s, u"Paul"_s);
    // The trailing blank makes this key differ from the first guardian's, so both rows can exist.
    // Once trimmed, name, first names and first address line are identical.
    const uint32_t blanc = Responsable(u"MARTIN"_s, u"Paul "_s);
    EXPECT_TRUE(
        Verifier(false).contains(u"Le responsable numéro %1 existe déjà sans espace"_s.arg(blanc)));
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Trim sur clés uniques du responsable numéro %1"_s.arg(blanc)))
        << texte.toStdString();
    // Trimming alone would produce a duplicate, so _1 is added to all three parts of the key,
    // after the blank is removed: "Paul " becomes "Paul_1".
    EXPECT_EQ(Lire(blanc).Nom, u"MARTIN_1"_s);
    EXPECT_EQ(Lire(blanc).Prenoms, u"Paul_1"_s);
    EXPECT_EQ(Base->XiResponsable->GetAdresse1(blanc), u"1 rue Haute_1"_s);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Responsables, SansAuthentifiantsIlRecoitCeuxParDefaut) {
    const uint32_t n = Responsable(u"PETIT"_s, u"Jean"_s);
    // Only the credential rows are deleted. The guardian keeps both numbers, which now lead
    // nowhere.
    Base->XiAuthentifiant->SupprimerNumeros(
        TCardinalDynArray{Lire(n).NumeroAuthentifiant, Lire(n).NumeroAuthentifiantENT});
    EXPECT_TRUE(Verifier(false).contains(
        u"a des authentifiants invalide : L'authentifiant n'est pas valide.L'authentifiant ENT "
        u"n'est pas valide."_s));
    TPtr<IErreur> resultat;
    // Called directly, without going through the table's verification: this static method makes
    // the repair itself and returns its messages in resultat.
    TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).contains(u"Modification article effectuée"_s))
        << TexteErreur(resultat).toStdString();
    EXPECT_EQ(Faux->Appels, (QStringList{u"Defaut"_s, u"DefautENT"_s}));
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(Lire(n).NumeroAuthentifiant));
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(Lire(n).NumeroAuthentifiantENT));
}

TEST_F(Responsables, LAuthentifiantCASDUnResponsableSansEleveEstRetire) {
    const uint32_t seul = Responsable(u"ROY"_s, u"Max"_s, u"3 rue"_s);
    const uint32_t parent = Responsable(u"VIC"_s, u"Eva"_s, u"4 rue"_s);
    // Both guardians receive a CAS credential, but only parent is linked to a pupil below, so only
    // seul is at fault.
    for (const uint32_t n : {seul, parent}) {
        TypeResponsable r = Lire(n);
        r.NumeroAuthentifiantCAS = Base->CreerAuthentifiant(u"cas%1"_s.arg(n), GAut_CAS);
        Base->XiResponsable->Modifier(n, r);
    }
    TypeRelationEleveResponsable lien{};
    lien.NumeroEleve = Base->CreerEleve(u"VIC"_s);
    lien.NumeroResponsable = parent;
    Base->XiRelationEleveResponsable->Creer(lien);
    const QString test = Verifier(false);
    EXPECT_EQ(test.count(u"sans élève lié avec un authentifiant CAS"_s), 1) << test.toStdString();
    Verifier(true);
    // The repair has two halves: the guardian's number is cleared and the credential row itself is
    // deleted.
    EXPECT_EQ(Lire(seul).NumeroAuthentifiantCAS, 0u);
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(Authentifiants->Supprimes.size(), 1);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(Authentifiants->Supprimes[0]));
    EXPECT_NE(Lire(parent).NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Responsables, UnNomDeNaissanceEgalAuNomEstVide) {
    const uint32_t egal = Responsable(u"LEROY"_s, u"Anne"_s, u"5 rue"_s);
    const uint32_t autre = Responsable(u"LEGRAND"_s, u"Zoé"_s, u"6 rue"_s);
    // One birth name repeats the family name and the other differs, so the test also shows that a
    // real birth name is kept.
    for (const auto &[n, naissance] :
         {std::pair{egal, u"LEROY"_s}, std::pair{autre, u"DUPUIS"_s}}) {
        TypeResponsable r = Lire(n);
        r.NomDeNaissance = naissance;
        Base->XiResponsable->Modifier(n, r);
    }
    EXPECT_TRUE(Verifier(false).contains(
        u"Nom de naissance identique au nom pour le responsable %1"_s.arg(egal)));
    Verifier(true);
    EXPECT_TRUE(Lire(egal).NomDeNaissance.isEmpty());
    EXPECT_EQ(Lire(autre).NomDeNaissance, u"DUPUIS"_s);
}

} // namespace
