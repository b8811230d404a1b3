/*
 * Checks the table linking authorisation profiles, of teachers or of staff, to the natures of
 * punitions and sanctions. The first test reads a file with one link and counts the links present
 * afterwards, which shows the ones added by the reading itself. The second gives one of the two
 * references a genre out of range and checks that this reference alone is reported. Both create
 * their natures directly in the target base before reading, since the row in the file needs their
 * identifiers.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetRelationProfilAutorisationNaturePunitionSanction.h"

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h"

#include <gtest/gtest.h>

namespace {

const QString KTagProfilNature = QStringLiteral("RELATIONPROFILAUTORISATIONNATUREPUNITIONSANCTION");

// The natures have no stored form yet: a predefined one of each kind, and a user's one.
struct TNaturesEssai {
    // Numbers given by Creer, meaningful only in the base passed to the constructor; a stored row
    // needs them turned into identifiers with IdentDeNumero.
    uint32_t Blame, Avertissement, Utilisateur, Retenue;
    explicit TNaturesEssai(TBaseEcoleEssai &ABase) {
        // Returns the number of a new sanction nature; the origin is what separates the predefined
        // ones from the user's.
        const auto sanction = [&](TypeOrigineCreationNatureSanction AOrigine, const QString &ANom) {
            TypeNatureSanction n;
            // The defaults come first: called after the two assignments, this could overwrite the
            // origin and the label.
            ABase.XiNatureSanction->ValeursParDefautDe(n);
            n.OrigineCreation = AOrigine;
            n.Libelle = ANom;
            return ABase.XiNatureSanction->Creer(n);
        };
        Blame =
            sanction(TypeOrigineCreationNatureSanction::OCNS_Pre_Blame, QStringLiteral("Blâme"));
        Avertissement = sanction(TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement,
                                 QStringLiteral("Avertissement"));
        Utilisateur =
            sanction(TypeOrigineCreationNatureSanction::OCNS_Utilisateur, QStringLiteral("Rappel"));
        // The retenue is a punition and lives in another table than the three sanctions, so its
        // number may equal one of theirs. That is why the counts below take the genre as well as
        // the number.
        TypeNaturePunition p;
        ABase.XiNaturePunition->ValeursParDefautDe(p);
        p.OrigineCreation = OCNP_Pre_Retenue;
        p.Libelle = QStringLiteral("Retenue");
        Retenue = ABase.XiNaturePunition->Creer(p);
    }
};

} // namespace

// Every predefined nature that no profile of a kind gives is given by every profile of that
// kind; a nature with one profile of a kind keeps it alone; a user's nature gets nothing; a
// second run makes nothing.
TEST(NetRelationProfilAutorisationNaturePunitionSanction, ProfilsDesNaturesPredefinies) {
    TBasesEcole cible(false);
    TBaseEcoleEssai &e = *cible.Base;
    const TNaturesEssai natures(e);
    // Taken before the reading: the sizes of these lists serve as the expected counts, so the
    // reading must add no profile.
    const TCardinalDynArray profs = e.XiAutorisationProfesseur->TousLesNumeros(),
                            personnels = e.XiAutorisationPersonnel->TousLesNumeros();
    // With a single teacher profile, "kept alone" and "given by every profile" would both count 1,
    // and the blame could not be told from the avertissement.
    ASSERT_GT(profs.size(), 1);
    // Without a staff profile the expected staff counts would all be 0 and would prove nothing.
    ASSERT_GT(personnels.size(), 0);

    // The blame is already given by one teacher profile.
    TypeNetRelationProfilAutorisationNaturePunitionSanction r{};
    r.Ident = 1;
    r.GenreProfilAutorisation = GPA_Professeur;
    // The file holds identifiers, not the numbers used in memory, hence the conversion here and
    // for the nature.
    r.IdentProfilAutorisation = e.XiAutorisationProfesseur->IdentDeNumero(profs.last());
    r.GenreNature = GNPS_Sanction;
    r.IdentNature = e.XiNatureSanction->IdentDeNumero(natures.Blame);
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetRelationProfilAutorisationNaturePunitionSanction>(
            KTagProfilNature, {r}));
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.toStdString();

    const TXiRelationProfilAutorisationNaturePunitionSanction &t =
        *e.XiRelationProfilAutorisationNaturePunitionSanction;
    // Counts the links of one nature with the profiles of one kind, which is the unit in which the
    // completion is decided.
    const auto nombre = [&](TypeGenreProfilAutorisation AProfil, uint32_t ANature,
                            TypeGenreNaturePunitionSanction AGenre) {
        return t.RelationsDeNaturePourGenreProfil(AProfil, ANature, AGenre).size();
    };
    // Expected counts by nature. With 3 teacher profiles and 2 staff ones, the blame has 1 and 2,
    // the avertissement 3 and 2, the user's nature 0 and 0, the retenue 3 and 2. The blame shows
    // that the two kinds are completed separately: its teacher link does not prevent the staff
    // ones.
    const struct {
        const char *nom;
        uint32_t nature;
        TypeGenreNaturePunitionSanction genre;
        qsizetype profs, personnels;
    } cas[] = {
        {"blâme", natures.Blame, GNPS_Sanction, 1, personnels.size()},
        {"avertissement", natures.Avertissement, GNPS_Sanction, profs.size(), personnels.size()},
        {"nature de l'utilisateur", natures.Utilisateur, GNPS_Sanction, 0, 0},
        {"retenue", natures.Retenue, GNPS_Punition, profs.size(), personnels.size()},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(nombre(GPA_Professeur, c.nature, c.genre), c.profs);
        EXPECT_EQ(nombre(GPA_Personnel, c.nature, c.genre), c.personnels);
    }
    // The count is taken after the first reading has completed the links, so the second one, with
    // an empty input, must find nothing left to add.
    const uint32_t avant = t.NombreArticles();
    EXPECT_EQ(cible.Lire({}).toStdString(), "");
    EXPECT_EQ(t.NombreArticles(), avant);
}

// A genre beyond the two of each kind gives 0 and the error of its kind; the other reference
// is still read.
TEST(NetRelationProfilAutorisationNaturePunitionSanction, Genres) {
    // Each pass spoils one genre and keeps the other valid: first the profile's, then the
    // nature's.
    for (const bool natureRefusee : {false, true}) {
        SCOPED_TRACE(natureRefusee);
        TBasesEcole cible(false);
        TBaseEcoleEssai &e = *cible.Base;
        const TNaturesEssai natures(e);
        const uint32_t profil = e.XiAutorisationPersonnel->TousLesNumeros().value(0);
        TypeNetRelationProfilAutorisationNaturePunitionSanction r{};
        r.Ident = 1;
        r.GenreProfilAutorisation = natureRefusee ? GPA_Personnel : TypeGenreProfilAutorisation(2);
        // The identifier belongs to an existing staff profile in both passes, so in the first one
        // the genre alone causes the refusal.
        r.IdentProfilAutorisation = e.XiAutorisationPersonnel->IdentDeNumero(profil);
        r.GenreNature = natureRefusee ? TypeGenreNaturePunitionSanction(2) : GNPS_Punition;
        r.IdentNature = e.XiNaturePunition->IdentDeNumero(natures.Retenue);
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetRelationProfilAutorisationNaturePunitionSanction>(
                KTagProfilNature, {r}));
        // An exact count rather than a mere presence: the bad reference is reported once, and the
        // valid one must not add the same message.
        EXPECT_EQ(
            erreurs.count(QStringLiteral("Article ProfilAutorisation inexistant pour le genre")),
            natureRefusee ? 0 : 1)
            << erreurs.toStdString();
        EXPECT_EQ(erreurs.count(
                      QStringLiteral("Article NaturePunitionSanction inexistant pour le genre")),
                  natureRefusee ? 1 : 0)
            << erreurs.toStdString();
    }
}
