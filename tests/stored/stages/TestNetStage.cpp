/*
 * Checks how internships and their follow-ups are written, read back and converted from older
 * layouts. The helpers build the rows in dependency order: a pupil, then the internship that names
 * it, then the dossier object a follow-up needs. The round trips compare a base with its copy,
 * while the other tests build records by hand, read them into a second base and look the rows up
 * by the identifier given in the file. A base that reads an internship must already hold the
 * pupil, which the tests create themselves.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetStage.h"
#include "stored/stages/NetSuiviStage.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"

#include <gtest/gtest.h>

namespace {

const QString KTagStage = QStringLiteral("STAGE");
const QString KTagSuiviStage = QStringLiteral("SUIVISTAGE");

uint32_t EleveStage(TBaseEcoleEssai &ABase) {
    return ABase.CreerEleve(QStringLiteral("Stagiaire"));
}

// The emoji lies outside the basic Unicode plane, so the label takes two UTF-16 units for that
// character and tests the string encoding as well.
uint32_t ObjetSuivi(TBaseEcoleEssai &ABase) {
    TypeObjetDossier o = ABase.XiObjetDossier->Defaut();
    o.Libelle = QStringLiteral("Visite de stage 😀");
    return ABase.XiObjetDossier->Creer(o);
}

// Starts from the table's defaults and then gives many fields a value of their own, so that a
// field lost on the way shows up as a difference. AEleve must be a pupil of the same base.
uint32_t StageEssai(TBaseEcoleEssai &ABase, uint32_t AEleve) {
    TypeStage s = ABase.XiStage->Defaut();
    s.NumeroEleve = AEleve;
    s.SujetDetaille = QStringLiteral("Accueil 😀");
    s.Objectifs = QStringLiteral("Découvrir");
    s.Commentaire = QStringLiteral("Très bien");
    s.DateInterruption = 45010;
    s.Options = TypeOptionsStage{tOST_LogeSurPlace};
    // The flag is set at outer index 1 and inner index 0, so that a swap of the two indexes would
    // be noticed.
    s.HorairesHebdomadaires.Horaires[1].Horaires[0].EstTravaillee = true;
    s.ParticipationFraisStage = true;
    s.Remuneration = 3.9;
    s.ObservationEvaluationEleve = QStringLiteral("Ponctuel");
    s.EtatsConvention = TypesEtatConventionStage{tecs_SignatureEleve};
    s.DocumentsReceptionnes = TypesDocumentsReceptionnes{tdsr_CompteRenduProf};
    // Not stored: every internship read is not extracted.
    s.EstExtrait = false;
    return ABase.XiStage->Creer(s);
}

// Fills any of the older record layouts with the same values. Identifier 5 is the one the tests
// later search for, and AEleve is the pupil's file identifier, not its number in the table.
template <class TNet> TNet StageAncien(uint32_t AEleve) {
    TNet r{};
    r.Ident = 5;
    r.IdentEleve = AEleve;
    r.Commentaire = QStringLiteral("Ancien");
    r.SignatureConvention = true;
    // The member test depends on TNet, so for a layout without ReceptionAttestation the block is
    // discarded instead of failing to compile. Derogation is set under the same test, so a layout
    // that has the first member must have the second too.
    if constexpr (requires { r.ReceptionAttestation; }) {
        r.ReceptionAttestation = true;
        r.Derogation = true;
    }
    if constexpr (requires { r.Remuneration; }) r.Remuneration = 2.5;
    return r;
}

} // namespace

// Every field travels.
TEST(NetStage, AllerRetour) {
    TBasesEcole b;
    const uint32_t stage = StageEssai(*b.Base, EleveStage(*b.Base));
    TypeSuiviStage s = b.Base->XiSuiviStage->Defaut();
    s.NumeroStage = stage;
    s.NumeroObjetDossier = ObjetSuivi(*b.Base);
    s.Date = 45011.5;
    s.Commentaire = QStringLiteral("Appel du tuteur 😀");
    // The same record is created twice with two authors: first a teacher, who needs a number, then
    // the administration, which goes with number 0.
    s.GenreIndividu = GIA_Professeur;
    s.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    s.PublicationWeb = true;
    b.Base->XiSuiviStage->Creer(s);
    s.GenreIndividu = GIA_Administratif;
    s.NumeroIndividu = 0;
    b.Base->XiSuiviStage->Creer(s);
    // The callback prepares the reading base by creating the same pupil as above, since the
    // internship read from the file refers to it.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveStage(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
    // The table depends on both product and version: PKV_DORVANE has it at 10 but not at 9, and
    // PKV_TAV does not have it even at 19.
    for (const auto &[version, produit, stocke] :
         {std::tuple{TypeVersion{19, 0, 0, 0}, PKV_TAV, false},
          std::tuple{TypeVersion{9, 0, 0, 0}, PKV_DORVANE, false},
          std::tuple{TypeVersion{10, 0, 0, 0}, PKV_DORVANE, true}}) {
        TBasesEcole v(false, version, produit);
        EXPECT_EQ(v.Net->Table(KTagStage) != nullptr, stocke) << version.Numeros[0];
    }
}

// The older layouts' Booleans become the sets; what a layout lacks is empty.
TEST(NetStage, FormesAnciennes) {
    // Reads a file in the layout of AVersion into a fresh base of that version. The pupil is
    // created before the file is built, because the record must carry that pupil's identifier. The
    // base is returned by owning pointer, so the rows looked up afterwards live as long as the
    // caller keeps it.
    const auto lire = [](const TypeVersion &AVersion, const auto &AFichier) {
        auto cible = std::make_unique<TBasesEcole>(false, AVersion);
        const uint32_t eleve = cible->Base->XiEleve->IdentDeNumero(EleveStage(*cible->Base));
        // EXPECT and not ASSERT, because ASSERT leaves with a plain return, which a lambda
        // returning a base does not allow.
        EXPECT_EQ(cible->Lire(AFichier(eleve)).toStdString(), "");
        return cible;
    };
    // The single old Boolean SignatureConvention becomes two signatures, the company's and the
    // pupil's.
    const TypesEtatConventionStage signee{tecs_SignatureEntreprise, tecs_SignatureEleve};

    auto v25 = lire({25, 0, 0, 0}, [](uint32_t AEleve) {
        return FichierAncien(KTagStage, QList{StageAncien<TypeNetStageVuzAvant26_0_0>(AEleve)});
    });
    const TypeStage *s = v25->Base->XiStage->Get(v25->Base->XiStage->NumeroDeIdent(5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->EtatsConvention, signee);
    EXPECT_EQ(s->DocumentsReceptionnes, TypesDocumentsReceptionnes{});
    EXPECT_FALSE(s->Derogation);
    EXPECT_EQ(s->Commentaire, QStringLiteral("Ancien"));

    auto v26 = lire({26, 0, 0, 0}, [](uint32_t AEleve) {
        return FichierAncien(KTagStage, QList{StageAncien<TypeNetStageVuzAvant27_0_0>(AEleve)});
    });
    s = v26->Base->XiStage->Get(v26->Base->XiStage->NumeroDeIdent(5));
    ASSERT_NE(s, nullptr);
    // ReceptionAttestation, a Boolean in this layout, is read as a set holding only
    // tdsr_Attestation.
    EXPECT_EQ(s->DocumentsReceptionnes, TypesDocumentsReceptionnes{tdsr_Attestation});
    EXPECT_TRUE(s->Derogation);
    EXPECT_EQ(s->Remuneration, 0.0);

    auto v27 = lire({27, 0, 0, 0}, [](uint32_t AEleve) {
        return FichierAncien(KTagStage, QList{StageAncien<TypeNetStageAvant2017>(AEleve)});
    });
    s = v27->Base->XiStage->Get(v27->Base->XiStage->NumeroDeIdent(5));
    ASSERT_NE(s, nullptr);
    // Here the amount given by StageAncien comes through, whereas reading the 26 layout gave 0.0.
    EXPECT_EQ(s->Remuneration, 2.5);
    EXPECT_TRUE(s->ObservationEvaluationEleve.isEmpty());
    EXPECT_FALSE(s->EstExtrait);
}

// A follow-up by the administration names nobody without a word, a pupil author is refused;
// the letter template "every template" is read and written again as stored.
TEST(NetSuiviStage, Auteurs) {
    for (const auto &[genre, erreur] :
         {std::pair{GIA_Administratif, false}, std::pair{GIA_Eleve, true}}) {
        SCOPED_TRACE(int(genre));
        TBasesEcole source;
        const uint32_t stage = StageEssai(*source.Base, EleveStage(*source.Base));
        TypeNetSuiviStage r{};
        r.Ident = 6;
        r.IdentStage = source.Base->XiStage->IdentDeNumero(stage);
        r.IdentObjetDossier = source.Base->XiObjetDossier->IdentDeNumero(ObjetSuivi(*source.Base));
        r.IdentLettreType = KLettreTypeSuiviStageTous;
        r.GenreIndividu = genre;
        r.IdentIndividu = 1;
        // The whole source base is written first, so that the file holds the internship and the
        // dossier object, and only its follow-up table is then replaced by the hand-made record.
        // Both rows must therefore exist in the source before Ecrire is called.
        const QByteArray fichier =
            RemplacerTable(source.Ecrire(), KTagSuiviStage,
                           TableDeSection(FichierAncien(KTagSuiviStage, QList{r}), KTagSuiviStage));
        TBasesEcole cible(false);
        EleveStage(*cible.Base);
        RetirerEleves(cible);
        const QString erreurs = cible.Lire(fichier);
        // Both cases carry author identifier 1. For the administration it is dropped silently, for
        // a pupil it is reported, and in both the row is kept with author number 0.
        EXPECT_EQ(erreurs.contains(u"Article IndividuAuteur inexistant pour le genre"), erreur)
            << erreurs.toStdString();
        const TXiSuiviStage &suivis = *cible.Base->XiSuiviStage;
        const TypeSuiviStage *l = suivis.Get(suivis.NumeroDeIdent(6));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NumeroIndividu, 0u);
        EXPECT_EQ(l->NumeroLettreType, KLettreTypeSuiviStageTous);
        // Only the accepted genre goes on to a second round trip, which shows that the special
        // letter template value is written again unchanged.
        if (!erreur) {
            EXPECT_EQ(VerifierAllerRetour(cible,
                                          [](TBasesEcole &ALectrice) {
                                              EleveStage(*ALectrice.Base);
                                              RetirerEleves(ALectrice);
                                          })
                          .toStdString(),
                      "");
        }
    }
}
