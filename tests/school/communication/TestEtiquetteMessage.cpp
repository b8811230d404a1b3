/*
 * Checks message labels: the system folders, the colour labels and the labels users create, each
 * with its own rule of uniqueness. A label is first created as a row, and may then be registered
 * as predefined, which protects it from deletion and, for a folder, lets its number be asked for
 * by name. That registered state lives beside the rows, so the tests also check that it follows a
 * rollback and the emptying of the table.
 */
#include "school/communication/EtiquetteMessage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/communication/OrigineCreationEtiquetteMessage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The two pupils serve as distinct owners, to tell what is unique in the whole base from what is
// unique per owner.
struct TEtiquettesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEtiquetteMessage &E = *Base->XiEtiquetteMessage;
    uint32_t Eleve1 = Base->CreerEleve(u"Durand"_s), Eleve2 = Base->CreerEleve(u"Petit"_s);

    // By default the label belongs to administration with number 0, that is, to no individual.
    // Passing a number calls for the matching genre, since the owner is looked up by both.
    uint32_t Etiquette(TypeOrigineCreationEtiquetteMessage AOrigine, const QString &ALibelle,
                       uint32_t AIndividu = 0, TypeGenreIndividuAuteur AGenre = GIA_Administratif) {
        return E.Creer(TypeEtiquetteMessage{0, AOrigine, ALibelle, AIndividu, AGenre, 0, {}});
    }
    // The six system folders, as the initial-rows step makes and registers them.
    void DossiersSysteme() {
        // The loop relies on the folder origins being consecutive. Each row is created before it
        // is registered, because registration takes an existing number and throws on an unknown
        // one.
        for (int o = OCEM_Pre_Reception; o <= OCEM_Pre_Signalement; ++o) {
            const auto origine = TypeOrigineCreationEtiquetteMessage(o);
            E.EnregistrerEtiquettePredefinie(
                Etiquette(origine, LibelleEtiquettePredefinie(origine)));
        }
    }
};
} // namespace

TEST_F(TEtiquettesEssai, DossiersSysteme) {
    // Origins that are not folders have no predefined text, so their labels must be supplied by
    // the caller.
    EXPECT_EQ(LibelleEtiquettePredefinie(OCEM_Utilisateur), QString());
    EXPECT_EQ(LibelleEtiquettePredefinie(OCEM_Expl_Bleu), QString());
    DossiersSysteme();
    // The folder numbers are read as this table is built, so it has to come after DossiersSysteme;
    // before it, they would all be 0.
    const struct {
        uint32_t numero;
        const char16_t *libelle;
    } cas[] = {
        {E.NumeroEtiquetteReception(), u"Boite de réception"},
        {E.NumeroEtiquetteArchive(), u"Archives"},
        {E.NumeroEtiquetteEnvoye(), u"Éléments envoyés"},
        {E.NumeroEtiquetteBrouillon(), u"Brouillons"},
        {E.NumeroEtiquettePoubelle(), u"Éléments supprimés"},
        {E.NumeroEtiquetteSignalement(), u"Signalements"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(E.LibelleEtiquette(c.numero), QString::fromUtf16(c.libelle));
        EXPECT_FALSE(E.EstModifiable(c.numero));
        EXPECT_FALSE(E.EstSupprimable(c.numero));
        EXPECT_FALSE(E.EstEtiquetteNonSysteme(c.numero));
    }
    EXPECT_EQ(E.EtiquettesPredefinies().Count(), 6);
    EXPECT_EQ(E.NumeroEtiquetteDOrigine(OCEM_Pre_Archive, 0, GIA_Administratif),
              E.NumeroEtiquetteArchive());

    // Each folder once in the base, whoever owns it.
    EXPECT_THROW(Etiquette(OCEM_Pre_Reception, u"Reçus"_s, Eleve1, GIA_Eleve),
                 EExceptionCreationImpossible);
    EXPECT_THROW(E.EnregistrerEtiquettePredefinie(999), EExceptionArticleInexistant);
    // The refused registration of 999 has not added a number to the set.
    EXPECT_EQ(E.EtiquettesPredefinies().Count(), 6);
}

// A registered colour label is protected without naming a folder.
TEST_F(TEtiquettesEssai, EnregistrementHorsDossier) {
    const uint32_t bleu = Etiquette(OCEM_Expl_Bleu, u"Bleu"_s);
    E.EnregistrerEtiquettePredefinie(bleu);
    EXPECT_FALSE(E.EstSupprimable(bleu));
    EXPECT_EQ(E.NumeroEtiquetteReception(), 0u);
    // Being a system label depends on the origin, not on registration: this label is protected
    // from deletion and still counts as non-system.
    EXPECT_TRUE(E.EstEtiquetteNonSysteme(bleu));
}

// Colour labels once per owner, user labels once per owner and text.
TEST_F(TEtiquettesEssai, UniciteParIndividu) {
    const uint32_t bleu1 = Etiquette(OCEM_Expl_Bleu, u"Bleu"_s, Eleve1, GIA_Eleve);
    const uint32_t bleu2 = Etiquette(OCEM_Expl_Bleu, u"Bleu"_s, Eleve2, GIA_Eleve);
    // For a colour the text does not matter: "Azur" is refused because this pupil already has a
    // label of the blue origin.
    EXPECT_THROW(Etiquette(OCEM_Expl_Bleu, u"Azur"_s, Eleve1, GIA_Eleve),
                 EExceptionCreationImpossible);
    const uint32_t vert = Etiquette(OCEM_Expl_Vert, u"Vert"_s, Eleve1, GIA_Eleve);
    EXPECT_EQ(E.NumeroEtiquetteDOrigine(OCEM_Expl_Bleu, Eleve2, GIA_Eleve), bleu2);
    EXPECT_EQ(E.EtiquettesDOrigineDeIndividu(OCEM_Expl_Bleu, Eleve1, GIA_Eleve),
              TCardinalDynArray{bleu1});

    const uint32_t projet = Etiquette(OCEM_Utilisateur, u"Projet"_s, Eleve1, GIA_Eleve);
    const uint32_t album = Etiquette(OCEM_Utilisateur, u"Album"_s, Eleve1, GIA_Eleve);
    EXPECT_THROW(Etiquette(OCEM_Utilisateur, u"Projet"_s, Eleve1, GIA_Eleve),
                 EExceptionCreationImpossible);
    EXPECT_NO_THROW(Etiquette(OCEM_Utilisateur, u"Projet"_s, Eleve2, GIA_Eleve));
    EXPECT_EQ(E.NumeroEtiquetteDeLibelle(Eleve1, GIA_Eleve, u"Projet"_s), projet);
    // The pupil has two labels of this origin, yet the answer is 0: user labels are found by text,
    // since their origin does not identify a single one.
    EXPECT_EQ(E.NumeroEtiquetteDOrigine(OCEM_Utilisateur, Eleve1, GIA_Eleve), 0u);
    // The order is by text, Album, Bleu, Projet, Vert, and not by creation.
    EXPECT_EQ(E.EtiquettesDeIndividu(Eleve1, GIA_Eleve),
              (TCardinalDynArray{album, bleu1, projet, vert}));
    // An owner is a number together with a genre, so the same number under another genre owns
    // nothing.
    EXPECT_TRUE(E.EtiquettesDeIndividu(Eleve1, GIA_Professeur).isEmpty());

    // The system folders are not the owner's own labels.
    const uint32_t reception =
        Etiquette(OCEM_Pre_Reception, u"Boite de réception"_s, Eleve1, GIA_Eleve);
    EXPECT_EQ(E.EtiquettesUtilisateurDeIndividu(Eleve1, GIA_Eleve),
              (TypeEnsembleCardinal{bleu1, vert, projet, album}));
    EXPECT_FALSE(E.EstEtiquetteNonSysteme(reception));
    // A missing label also answers false, so false does not prove that a label is a system one.
    EXPECT_FALSE(E.EstEtiquetteNonSysteme(999));
    EXPECT_EQ(E.LibelleEtiquette(999), QString());

    // The owner is referenced by genre.
    EXPECT_THROW(Etiquette(OCEM_Utilisateur, u"X"_s, 999, GIA_Eleve),
                 EExceptionReferencementInvalide);
}

// The protected set and the folders' numbers follow rollbacks and go with Vider.
TEST_F(TEtiquettesEssai, EtatSuitLaTable) {
    // The row is created outside the cancelled block, so it survives the rollback and only its
    // registration is undone.
    const uint32_t reception = Etiquette(OCEM_Pre_Reception, u"Boite de réception"_s);
    FaireEtAnnuler(*Base, [&] {
        E.EnregistrerEtiquettePredefinie(reception);
        EXPECT_EQ(E.NumeroEtiquetteReception(), reception);
    });
    EXPECT_EQ(E.NumeroEtiquetteReception(), 0u);
    EXPECT_TRUE(E.EstSupprimable(reception));
    // The folder origin is unique in the base, so this row must go before DossiersSysteme can
    // create its own.
    E.Supprimer({reception});

    DossiersSysteme();
    const uint32_t ancienne = E.NumeroEtiquetteArchive();
    E.Vider();
    EXPECT_TRUE(E.EtiquettesPredefinies().EstVide());
    EXPECT_EQ(E.NumeroEtiquetteArchive(), 0u);
    // Protection is membership of the registered set: once that is empty, even the number of a row
    // that no longer exists reads as free.
    EXPECT_TRUE(E.EstSupprimable(ancienne));
    EXPECT_TRUE(E.EstModifiable(ancienne));
    // The emptied set still takes folders.
    const uint32_t nouvelle = Etiquette(OCEM_Pre_Reception, u"Boite de réception"_s);
    E.EnregistrerEtiquettePredefinie(nouvelle);
    EXPECT_FALSE(E.EstSupprimable(nouvelle));
}
