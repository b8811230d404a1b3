/*
 * Exercises the copies of user groups and users, and the way they translate the answers of the
 * users base into copy numbers. An adjustable object takes the place of the users base in the
 * trial base's extension dictionary, and tests change its fields between calls to steer what the
 * tables answer. Two numberings run side by side: the originals' numbers, which the users base
 * gives, and the copies' own row numbers. In both, 0 means no match. The last test builds the
 * tables outside a base, where they have no users base to ask.
 */
#include "school/personnels/CopieUtilisateur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/tables/Utilisateur.h"
#include "school/types/DroitsFonctionnels.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// A users base whose answers a test sets.
class TGestionUtilisateursReglable : public TObjetInterfacable, public IGestionBaseUtilisateurs {
    TAV_INTERFACES(TGestionUtilisateursReglable, TObjetInterfacable, IGestionBaseUtilisateurs)
public:
    TGestionUtilisateursReglable() : TObjetInterfacable(true) {}
    uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) override {
        // QHash::value returns 0 for an origin that was not set, so such a predefined group reads
        // as having no number.
        return Predefinis.value(AOrigine);
    }
    TCardinalDynArray GroupesCreesParUtilisateur() override { return GroupesUtilisateur; }
    uint32_t NumeroUtilisateurConnecte() override { return Connecte; }
    TXiUtilisateur *TableUtilisateurs() override { return nullptr; }
    TypeGenreAutorisation AutorisationsDeGroupe(uint32_t) override { return GA_Consult; }
    IParametresSaisieMotsDePasse *ParametresSaisieMotsDePasse() override { return nullptr; }

    QHash<TypeOrigineCreationGroupeUtilisateur, uint32_t> Predefinis;
    TCardinalDynArray GroupesUtilisateur;
    uint32_t Connecte = 0;
};

struct TBaseCopies {
    // Declared first because the references below are bound from it; being destroyed last, it also
    // outlives the other members.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TGestionUtilisateursReglable> Gestion = Creer<TGestionUtilisateursReglable>();
    TXiCopieGroupeUtilisateur &Groupes = *Base->XiCopieGroupeUtilisateur;
    TXiCopieUtilisateur &Utilisateurs = *Base->XiCopieUtilisateur;

    TBaseCopies() {
        TDictionnaireExtensions &d = Base->DictionnaireExtensions();
        // The entry under this IID is removed before the adjustable object is added, so that
        // object is the one found there. Gestion keeps a typed handle on it, through which tests
        // change the answers.
        d.SupprimerExtension(IGestionBaseUtilisateurs::IID);
        d.AjouterExtension(
            IGestionBaseUtilisateurs::IID,
            TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(Gestion.get())));
    }
    uint32_t Groupe(const QString &ANom, uint32_t AOriginal) {
        return Groupes.Creer(TypeCopieGroupeUtilisateur{0, ANom, AOriginal});
    }
    uint32_t Utilisateur(const QString &ANom, uint32_t AOriginal, uint32_t AGroupe = 0) {
        return Utilisateurs.Creer(TypeCopieUtilisateur{0, ANom, u"Anne"_s, AOriginal, AGroupe});
    }
};

} // namespace

TEST(CopieUtilisateur, UneCopieParOriginal) {
    TBaseCopies b;
    const uint32_t g12 = b.Groupe(u"Vie scolaire"_s, 12);
    // Original 0 marks a copy that matches no group, and may repeat: this row and "Anciens" both
    // carry it. A second copy of original 12 is refused even under another name.
    const uint32_t g0 = b.Groupe(u"Vie scolaire"_s, 0);
    b.Groupe(u"Anciens"_s, 0);
    EXPECT_THROW(b.Groupe(u"Autre nom"_s, 12), EExceptionCreationImpossible);
    EXPECT_EQ(b.Groupes.NumeroDeOriginal(12), g12);
    // Two rows hold original 0, yet searching for 0 finds neither.
    EXPECT_EQ(b.Groupes.NumeroDeOriginal(0), 0u);
    // The copy that matches no group comes first among its namesakes.
    EXPECT_EQ(b.Groupes.NumeroDeNom(u"Vie scolaire"_s), g0);
    EXPECT_EQ(b.Groupes.NumeroDeNom(u"Absent"_s), 0u);
    EXPECT_EQ(b.Groupes.NumeroOriginal(999), 0u);

    const uint32_t u7 = b.Utilisateur(u"Durand"_s, 7);
    EXPECT_EQ(b.Utilisateurs.NumeroDeNomPrenom(u"Durand"_s, u"Anne"_s), u7);
    // Until this row exists the name search finds u7. Afterwards a copy with original 0 takes
    // precedence, and of the two such rows the first created, u0, is returned.
    const uint32_t u0 = b.Utilisateur(u"Durand"_s, 0);
    b.Utilisateur(u"Durand"_s, 0);
    EXPECT_THROW(b.Utilisateur(u"Martin"_s, 7), EExceptionCreationImpossible);
    EXPECT_EQ(b.Utilisateurs.NumeroDeNomPrenom(u"Durand"_s, u"Anne"_s), u0);
    EXPECT_EQ(b.Utilisateurs.NumeroDeOriginal(7), u7);
    EXPECT_EQ(b.Utilisateurs.NumeroDeOriginal(0), 0u);
    EXPECT_EQ(b.Utilisateurs.Nom(999), QString());
    EXPECT_EQ(b.Utilisateurs.NumeroCopieGroupe(999), 0u);
}

// What the users base answers, turned into the copies' numbers.
TEST(CopieUtilisateur, GroupesEtUtilisateurDuBaseUtilisateurs) {
    TBaseCopies b;
    const uint32_t cpe = b.Groupe(u"CPE"_s, 40);
    const uint32_t club = b.Groupe(u"Club"_s, 51);
    const uint32_t atelier = b.Groupe(u"Atelier"_s, 52);
    const uint32_t a = b.Utilisateur(u"A"_s, 1, cpe);
    const uint32_t c = b.Utilisateur(u"C"_s, 3, club);
    const uint32_t d = b.Utilisateur(u"D"_s, 4, atelier);
    const uint32_t e = b.Utilisateur(u"E"_s, 5, club);
    b.Utilisateur(u"Sans groupe"_s, 6);
    EXPECT_EQ(b.Utilisateurs.UtilisateursDeCopieGroupe(club), TCardinalDynArray({c, e}));
    // Group 0 was accepted for "Sans groupe", but 999 names no row and is refused.
    EXPECT_THROW(b.Utilisateur(u"F"_s, 0, 999), EExceptionReferencementInvalide);
    // C and E still refer to club, which blocks its deletion.
    EXPECT_THROW(b.Groupes.Supprimer({club}), EExceptionReferencementArticleSurSuppression);

    b.Gestion->Predefinis[OCGU_CPE] = 40;
    b.Gestion->Predefinis[OCGU_Infirmerie] = 41; // no copy
    // Two steps: the origin gives original 40, then 40 gives the copy cpe. Original 41 has no
    // copy, so the second step ends at 0.
    EXPECT_EQ(b.Groupes.NumeroCopieGroupePredefini(OCGU_CPE), cpe);
    EXPECT_EQ(b.Groupes.NumeroCopieGroupePredefini(OCGU_Infirmerie), 0u);
    EXPECT_EQ(b.Utilisateurs.UtilisateursDeGroupePredefini(OCGU_CPE), TCardinalDynArray({a}));
    // A group without copy has no members, not the copies without group.
    EXPECT_EQ(b.Utilisateurs.UtilisateursDeGroupePredefini(OCGU_Infirmerie), TCardinalDynArray());

    b.Gestion->GroupesUtilisateur = {52, 51, 60};
    // Originals 52, 51 and 60 become atelier, club and 0, since 60 has no copy. The result does
    // not keep the order given: 0 comes first, then club, then atelier.
    EXPECT_EQ(b.Groupes.CopiesGroupesUtilisateur(), TCardinalDynArray({0, club, atelier}));
    // The 0 in the group list above must not bring in "Sans groupe", whose group is also 0.
    EXPECT_EQ(b.Utilisateurs.UtilisateursDesGroupesUtilisateur(), TCardinalDynArray({c, d, e}));

    b.Gestion->Connecte = 4;
    EXPECT_EQ(b.Utilisateurs.NumeroCopieUtilisateurConnecte(), d);
    b.Gestion->Connecte = 99;
    EXPECT_EQ(b.Utilisateurs.NumeroCopieUtilisateurConnecte(), 0u);
}

// Outside a base nothing answers, and nothing raises.
TEST(CopieUtilisateur, SansBaseUtilisateurs) {
    TXiCopieGroupeUtilisateur groupes;
    TXiCopieUtilisateur utilisateurs(groupes);
    // This row has original 0, so a search that took the missing answer for original 0 could
    // wrongly return it; the expected result is 0, not this row's number.
    groupes.Creer(TypeCopieGroupeUtilisateur{0, u"G"_s, 0});
    EXPECT_EQ(groupes.NumeroCopieGroupePredefini(OCGU_Admin), 0u);
    EXPECT_TRUE(groupes.CopiesGroupesUtilisateur().isEmpty());
    EXPECT_EQ(utilisateurs.NumeroCopieUtilisateurConnecte(), 0u);
    EXPECT_TRUE(utilisateurs.UtilisateursDesGroupesUtilisateur().isEmpty());
}
