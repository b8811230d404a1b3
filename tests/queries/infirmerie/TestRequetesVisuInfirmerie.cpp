/*
 * Checks the texts shown for infirmary visits, medical files and individual projects, with
 * attention to what is hidden when an item is confidential. Every test starts from a pupil who has
 * a medical file. A medical item is created on its own and shows up only once tied to that file or
 * to a project of the pupil, and the two routes are read by different query objects.
 */
#include "queries/infirmerie/RequetesVisuDossierMedicalEleve.h"
#include "queries/infirmerie/RequetesVisuPassageInfirmerie.h"
#include "queries/infirmerie/RequetesVisuProjetIndividuelEleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/classes/Eleve.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/OrigineCreationInfoMedicale.h"
#include "school/eleves/RelationDossierInfoMedical.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Dossier must be declared before Lea: EleveAvecDossier, run to initialise Lea, also stores the
// file's number in Dossier. In the reverse order, Dossier's own initialiser would run afterwards
// and put it back to 0.
struct TInfirmerieVisuEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Dossier = 0;
    uint32_t Lea = EleveAvecDossier();

    // The file is created first so that its number can be written into the pupil's row.
    uint32_t EleveAvecDossier() {
        TypeDossierMedical d;
        Base->XiDossierMedical->ValeursParDefautDe(d);
        Dossier = Base->XiDossierMedical->Creer(d);
        const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
        TypeEleve r = *Base->XiEleve->Get(eleve);
        r.NumeroDossierMedical = Dossier;
        Base->XiEleve->Modifier(eleve, r);
        return eleve;
    }
    // Only creates the item; it belongs to nobody until DansLeDossier or a project relation ties
    // it to the pupil.
    uint32_t Info(TypeGenreInfoMedicale AType, const QString &ALibelle, bool AConfidentiel) {
        return Base->XiInfoMedicale->Creer(
            TypeInfoMedicale{0, OCIFM_Utilisateur, ALibelle, AType, false, AConfidentiel});
    }
    void DansLeDossier(uint32_t AInfo) {
        Base->XiRelationDossierInfoMedical->Creer(
            TypeRelationDossierInfoMedical{0, Dossier, AInfo, 0, false});
    }
    // Returns the number of the row that ties the project to the pupil, not that of the project.
    // The relations and queries of the ProjetIndividuel test expect this one.
    uint32_t ProjetEleve() {
        TypeProjetIndividuel p;
        Base->XiProjetIndividuel->ValeursParDefautDe(p);
        p.Libelle = u"PAI"_s;
        const uint32_t projet = Base->XiProjetIndividuel->Creer(p);
        return Base->XiProjetIndividuelEleve->Creer(
            TypeProjetIndividuelEleve{0, Lea, projet, true, u""_s, 0, 0});
    }
};
} // namespace

// The visit's day and its two times, midnight for a visit not yet back.
TEST_F(TInfirmerieVisuEssai, Passage) {
    TRequetesVisuPassageInfirmerie &V = *Base->RequetesVisuPassageInfirmerie;
    const TDateTime jour = TMethodesCalendrier::EncoderDate(2022, 3, 3);
    const auto passage = [&](TDateTime ADepart, TDateTime ARetour) {
        TypePassageInfirmerie r;
        Base->XiPassageInfirmerie->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        r.HeureDepart = ADepart;
        r.HeureRetour = ARetour;
        return Base->XiPassageInfirmerie->Creer(r);
    };
    // Times are fractions of a day added to the date: 10h05 is 605 minutes, so 605/1440. A half is
    // noon.
    EXPECT_EQ(V.StrPassage(passage(jour + (10 * 60 + 5) / 1440.0, jour + (10 * 60 + 40) / 1440.0)),
              u"Le 03/03 de 10h05 à 10h40"_s);
    EXPECT_EQ(V.StrPassage(passage(jour + 0.5, 0)), u"Le 03/03 de 12h00 à 00h00"_s);
    EXPECT_EQ(V.StrPassage(999), QString());
}

// Confidential items only where asked; the restrictions, which take no flag, never show one.
TEST_F(TInfirmerieVisuEssai, DossierMedicalConfidentiel) {
    TRequetesVisuDossierMedicalEleve &V = *Base->RequetesVisuDossierMedicalEleve;
    DansLeDossier(Info(IFM_Restriction, u"Végétarien"_s, false));
    // Created after "Végétarien" but expected before it, as the items are sorted by label.
    DansLeDossier(Info(IFM_Restriction, u"Casher"_s, true));
    DansLeDossier(Info(IFM_Handicap, u"Dyslexie"_s, true));
    EXPECT_EQ(V.StrInfosMedicalsDeTypeDEleve(IFM_Restriction, Lea, false, true, true),
              u"Casher, Végétarien"_s);
    // Same call but for the fourth argument, which decides whether confidential items are shown.
    EXPECT_EQ(V.StrInfosMedicalsDeTypeDEleve(IFM_Restriction, Lea, false, false, true),
              u"Végétarien"_s);
    EXPECT_EQ(V.StrInfosMedicalsDeTypeDEleve(IFM_Handicap, Lea, false, false, false), QString());
    EXPECT_EQ(V.StrRestrictionsEleve(Lea), u"Végétarien"_s);
    // A pupil without a medical file and the number 0 both give an empty text, so callers need not
    // check for a file first.
    EXPECT_EQ(V.StrRestrictionsEleve(Base->CreerEleve(u"Petit"_s)), QString());
    EXPECT_EQ(V.StrRestrictionsEleve(0), QString());
}

// A project's medical items with or without the confidential ones, empty labels as they
// come; its documents' titles.
TEST_F(TInfirmerieVisuEssai, ProjetIndividuel) {
    TRequetesVisuProjetIndividuelEleve &V = *Base->RequetesVisuProjetIndividuelEleve;
    const uint32_t projet = ProjetEleve();
    EXPECT_EQ(V.StrProjetDeRelation(projet), u"PAI"_s);
    const uint32_t asthme = Info(IFM_Allergie, u"Asthme"_s, true);
    // Tied to the project and not to the medical file, which is the route StrInfosMedicalesDEleve
    // follows.
    Base->XiRelationProjetIndividuelEleveInfoMedicale->Creer({0, projet, asthme});
    EXPECT_EQ(V.StrInfosMedicalesDEleve(Lea, false), QString());
    EXPECT_EQ(V.StrInfosMedicalesDEleve(Lea, true), u"Asthme"_s);
    // An item with no label still counts as an entry. After "Asthme" it adds its separator, hence
    // the trailing ", ". When the confidential item is left out, the empty one comes first and
    // adds nothing, so "Pollen" follows without a leading comma.
    const uint32_t vide = Info(IFM_Allergie, QString(), false);
    const uint32_t pollen = Info(IFM_Allergie, u"Pollen"_s, false);
    Base->XiRelationProjetIndividuelEleveInfoMedicale->Creer({0, projet, vide});
    EXPECT_EQ(V.StrInfosMedicalesDEleve(Lea, true), u"Asthme, "_s);
    Base->XiRelationProjetIndividuelEleveInfoMedicale->Creer({0, projet, pollen});
    EXPECT_EQ(V.StrInfosMedicalesDEleve(Lea, false), u"Pollen"_s);

    TypeDocJointEleve d{};
    d.NumeroEleve = Lea;
    d.LienExterne.LibellePublie = u"certificat.pdf"_s;
    const uint32_t doc = Base->XiDocJointEleve->Creer(d);
    // The document reaches the project through this row, which holds both a genre and a number;
    // the genre tells which kind of row the number refers to. The title shown is the published
    // label of the document's link.
    Base->XiRelationDocJointEleveEvenementVS->Creer(
        TypeRelationDocJointEleveEvenementVS{0, doc, GEVS_ProjetIndividuelEleve, projet});
    EXPECT_EQ(V.StrDocumentsDeProjet(projet), u"certificat.pdf"_s);
    EXPECT_EQ(V.StrProjetDeRelation(999), QString());
}
