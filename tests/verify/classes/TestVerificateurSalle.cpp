/*
 * Exercises the room verifier on two kinds of damage: names with stray spaces, and groups whose
 * occurrence count is below what their attached rooms need. Each of these tests fills the tables
 * through the fixture's helpers, runs the verifier with or without correction, then compares both
 * the returned text and the stored rows. Names are repaired through IServiceSalle, so that test
 * runs first without the service and then with a fake one, while occurrences are expected to be
 * repaired with no service installed. The last test counts the correctors that found their field.
 */
#include "verify/classes/VerificateurSalle.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceSalle.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Writes straight to the table.
class TFauxServiceSalle : public TObjetInterfacable, public IServiceSalle {
    TAV_INTERFACES(TFauxServiceSalle, TObjetInterfacable, IServiceSalle)
public:
    // ABase is kept by reference, so it must outlive the service.
    explicit TFauxServiceSalle(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    void ModifierNom(uint32_t ANumero, const QString &ANom) override {
        // The whole row is copied first, so writing the new name puts the other fields back as
        // they were.
        TypeSalle s = FBase.XiSalle->GetExistant(ANumero);
        s.Nom = ANom;
        FBase.XiSalle->Modifier(ANumero, s);
    }
    void Supprimer(uint32_t ANumero) override {
        FBase.XiSalle->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TAV_METHODES_IServiceSalleDocuments(TAV_VERIF_NON_SIMULE)

        private : TBaseViVur &FBase;
};

struct VerificateurSalle : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Defaults go in before the name and the count, otherwise they would overwrite them. The
    // number returned is the key the tests use afterwards.
    uint32_t Salle(const QString &ANom, int32_t AOccurences = 1) {
        TypeSalle s;
        Base->XiSalle->ValeursParDefautDe(s);
        s.Nom = ANom;
        s.NombreDOccurences = AOccurences;
        return Base->XiSalle->Creer(s);
    }
    // A group is itself a row of the room table, so both numbers come from Salle.
    void Attacher(uint32_t AGroupe, uint32_t ASalle) {
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, 0});
    }
    // Returns the report as text; an empty string means that nothing was found.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurSalle>(*Base, Base->XiSalle, ACorriger);
    }
};

TEST_F(VerificateurSalle, LeNomEstTronqueEtRenduUnique) {
    struct TCas {
        QString Fautif;
        QStringList Autres;
        QString Erreur, Attendu;
    };
    // Autres are created before Fautif, so they already hold the trimmed name. With "B12" and
    // "B12_1" taken, " B12" becomes "B12_2", the first free suffix.
    const TCas cas[] = {
        {u" B12"_s, {}, u"Le nom de la salle numéro %1 contient des espaces"_s, u"B12"_s},
        {u"B12 "_s, {u"B12"_s}, u"La salle numéro %1 existe déjà sans espace"_s, u"B12_1"_s},
        {u" B12"_s,
         {u"B12"_s, u"B12_1"_s},
         u"La salle numéro %1 existe déjà sans espace"_s,
         u"B12_2"_s},
    };
    // The pass without the service has to come first, since nothing in the loop uninstalls it.
    for (const bool avecService : {false, true}) {
        if (avecService) InstallerServiceEssai<IServiceSalle, TFauxServiceSalle>(*Base);
        for (const TCas &c : cas) {
            for (const QString &a : c.Autres) Salle(a);
            const uint32_t faute = Salle(c.Fautif);
            ASSERT_NE(faute, 0u);
            // A test alone changes nothing.
            EXPECT_TRUE(Verifier(false).contains(c.Erreur.arg(faute)));
            EXPECT_EQ(Base->XiSalle->GetNom(faute), c.Fautif);
            const QString texte = Verifier(true);
            EXPECT_TRUE(texte.contains(c.Erreur.arg(faute))) << texte.toStdString();
            // Without the service the fault is still reported, but the name stays as it was.
            EXPECT_EQ(Base->XiSalle->GetNom(faute), avecService ? c.Attendu : c.Fautif)
                << texte.toStdString();
            EXPECT_EQ(texte.contains(u"Service IServiceSalle absent"), !avecService);
            if (avecService) {
                EXPECT_EQ(Verifier(true), QString());
            }
            // The names must be free again for the next case: a "B12" left behind would change the
            // expected suffix.
            for (const QString &a : c.Autres)
                Base->XiSalle->SupprimerNumeros(
                    TCardinalDynArray{Base->XiSalle->NumeroSalleDeNom(a)});
            Base->XiSalle->SupprimerNumeros(TCardinalDynArray{faute});
        }
    }
}

// The occurrences a group needs: the sum of its direct members', 2 for a sum of 1, and none
// for a room with nothing attached, which is only repaired when negative.
TEST_F(VerificateurSalle, UnGroupeAAuMoinsLesOccurrencesDeSesSalles) {
    struct TCas {
        const char *Nom;
        int32_t Occurences;
        QList<int32_t> Membres;
        int32_t Attendu; // -1: sound
    };
    const TCas cas[] = {
        {"deux salles simples", 1, {1, 1}, 2},
        {"une salle simple", 1, {1}, 2},
        {"un sous-groupe compte ses occurrences", 2, {3, 1}, 4},
        {"assez d'occurrences", 5, {1, 1}, -1},
        {"rien d'attaché", 0, {}, -1},
        {"rien d'attaché, négatif", -1, {}, 0},
    };
    // Rows are kept from one case to the next, so one counter numbers groups and members alike:
    // the first case makes G1, S2 and S3, the second starts at G4.
    int32_t numero = 0;
    for (const TCas &c : cas) {
        const uint32_t groupe = Salle(u"G%1"_s.arg(++numero), c.Occurences);
        for (const int32_t m : c.Membres) Attacher(groupe, Salle(u"S%1"_s.arg(++numero), m));
        const QString texte = Verifier(true);
        const QString erreur =
            u"Nombre d'occurences de salle inférieur au nombre de salles attachées  %1"_s.arg(
                groupe);
        // Attendu doubles as the fault flag, so the expected 0 of the negative case still counts
        // as an error.
        EXPECT_EQ(texte.contains(erreur), c.Attendu >= 0) << c.Nom << texte.toStdString();
        EXPECT_EQ(Base->XiSalle->GetNombreDOccurences(groupe),
                  c.Attendu >= 0 ? c.Attendu : c.Occurences)
            << c.Nom;
        // The whole table is checked, so this also shows that the groups of earlier cases stay
        // sound.
        EXPECT_EQ(Verifier(true), QString()) << c.Nom;
    }
}

TEST_F(VerificateurSalle, LesCorrecteursTrouventLeursChamps) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurSalle>(*Base, Base->XiSalle), 2);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurRelationSalles>(*Base, Base->XiRelationSalles), 2);
}

} // namespace
