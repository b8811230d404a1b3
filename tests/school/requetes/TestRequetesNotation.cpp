#include "school/requetes/RequetesNotation.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "core/dates/UtilitaireDate.h"
#include "school/notation/NoteDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

// The services of ServicesEleveEssai: MATHS of 6A and 6B, Spanish of G (6A and B1) with its
// shares EspA and EspB. Anne is in 6A all year, Chloé in B1, Bruno in 6A in week 1 then in
// 6B and B1.
struct TRequetesNotationEssai : TServicesEleveEssai {
    TRequetesNotation *N = nullptr;
    const TDateTime Lundi10 = J(2018, 9, 10), Mercredi12 = J(2018, 9, 12);

    void SetUp() override {
        TServicesEleveEssai::SetUp();
        N = &*Base->RequetesNotation;
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
        return Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir, {}});
    }
    // A homework of the group service counted in the class share of APartage.
    uint32_t DevoirDeGroupe(TDateTime ADate, uint32_t APartage) {
        const uint32_t d = Devoir(EspG, ADate);
        Lien(d, APartage, T1);
        return d;
    }
};

TEST_F(TRequetesNotationEssai, SansNoteLesBornesVides) {
    const uint32_t groupes[] = {G};
    EXPECT_EQ(N->DerniereDateNoteDansGroupes(Emma, groupes, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNoteDansGroupes(Emma, groupes, Debut, Fin), DateFinOuverte);
    EXPECT_EQ(N->DerniereDateNoteDansClasse(Anne, A, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNoteDansClasse(Anne, A, Debut, Fin), DateFinOuverte);
    EXPECT_EQ(N->DerniereDateNoteDansPartie(Chloe, B1, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNoteDansPartie(Chloe, B1, Debut, Fin), DateFinOuverte);
    EXPECT_EQ(N->DerniereDateNoteDeGroupes(Anne, groupes, Debut, Fin), 0.0);
    EXPECT_EQ(N->DerniereDateNoteDePartie(Chloe, B1, Debut, Fin), 0.0);
    EXPECT_TRUE(N->DatesNotesDeGroupes(Anne, groupes, Debut, Fin).IsEmpty());
    EXPECT_EQ(N->DerniereDateNoteHorsClasseEtGroupes(Anne, A, groupes, Debut, Fin), 0.0);
}

// The absent and not-marked codes move no date and are listed only by NotesDeLEleveDans.
TEST_F(TRequetesNotationEssai, NotesSpeciales) {
    const uint32_t reelle = Note(Devoir(MathsA, J(2018, 9, 5)), Anne, 12);
    const uint32_t absent = Note(Devoir(MathsA, J(2018, 9, 12)), Anne, NoteAbsent);
    const uint32_t nonNote = Note(Devoir(MathsA, J(2018, 9, 4)), Anne, NoteNonNote);
    // Other special codes are real marks here.
    const uint32_t dispense = Note(Devoir(MathsA, J(2018, 9, 6)), Anne, NoteDispense);
    EXPECT_EQ(N->DerniereDateNoteDansClasse(Anne, A, Debut, Fin), J(2018, 9, 6));
    EXPECT_EQ(N->PremiereDateNoteDansClasse(Anne, A, Debut, Fin), J(2018, 9, 5));
    const uint32_t classe[] = {A};
    EXPECT_TRUE(N->NotesDeLEleveDans(Anne, TypeGenreRessource::Classe, classe, Debut, Fin, false)
                    .IsEqual({reelle, absent, nonNote, dispense}));
    EXPECT_TRUE(
        N->NotesChiffreesDeLEleveDans(Anne, TypeGenreRessource::Classe, classe, Debut, Fin, false)
            .IsEqual({reelle, dispense}));
    EXPECT_EQ(N->DevoirsNotesDeLEleve(Anne, Debut, Fin).size(), 2);
}

TEST_F(TRequetesNotationEssai, DispatchParGenre) {
    Note(Devoir(MathsA, J(2018, 9, 5)), Anne, 12);
    Note(Devoir(EspG, Fin), Anne, 15);
    // A homework on the last day of the period counts.
    EXPECT_EQ(N->DerniereDateNote(Anne, G, TypeGenreRessource::Groupe, Debut, Fin), Fin);
    EXPECT_EQ(N->PremiereDateNote(Anne, G, TypeGenreRessource::Groupe, Debut, Fin), Fin);
    EXPECT_EQ(N->DerniereDateNote(Anne, A, TypeGenreRessource::Classe, Debut, Fin), Fin);
    EXPECT_EQ(N->PremiereDateNote(Anne, A, TypeGenreRessource::Classe, Debut, Fin), J(2018, 9, 5));
    EXPECT_EQ(N->DerniereDateNote(Anne, Prof, TypeGenreRessource::Professeur, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNote(Anne, Prof, TypeGenreRessource::Professeur, Debut, Fin),
              DateFinOuverte);
    EXPECT_EQ(N->DerniereDateNote(Anne, A, TypeGenreRessource::Classe, Debut, Fin - 1),
              J(2018, 9, 5));
}

// The groups count only while the pupil is in the class.
TEST_F(TRequetesNotationEssai, GroupesPendantLaClasse) {
    Note(Devoir(EspG, Mercredi12), Bruno, 11);
    EXPECT_EQ(N->DerniereDateNoteDansClasse(Bruno, B, Debut, Fin), Mercredi12);
    EXPECT_EQ(N->PremiereDateNoteDansClasse(Bruno, B, Debut, Fin), Mercredi12);
    EXPECT_EQ(N->DerniereDateNoteDansClasse(Bruno, A, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNoteDansClasse(Bruno, A, Debut, Fin), DateFinOuverte);
}

// A part stands for the groups listing it as a part: G lists B1.
TEST_F(TRequetesNotationEssai, PartieParSesGroupes) {
    const uint32_t note = Note(DevoirDeGroupe(Mercredi12, EspB), Chloe, 9);
    Note(Devoir(MathsB, Mercredi12), Chloe, 10);
    const uint32_t parties[] = {B1};
    EXPECT_TRUE(
        N->NotesDeLEleveDans(Chloe, TypeGenreRessource::PartieDivision, parties, Debut, Fin, true)
            .IsEqual({note}));
    EXPECT_EQ(
        N->NotesDeLEleveHors(Chloe, TypeGenreRessource::PartieDivision, parties, Debut, Fin, true)
            .Count(),
        1);
    EXPECT_EQ(N->DerniereDateNoteDansPartie(Chloe, B1, Debut, Fin), Mercredi12);
    EXPECT_EQ(N->DerniereDateNoteDePartie(Chloe, B1, Debut, Fin), Mercredi12);
    EXPECT_EQ(N->DerniereDateNoteDesParties(Chloe, parties, Debut, Fin), Mercredi12);
    // Bruno's mark before he joins B1 is left out.
    Note(DevoirDeGroupe(J(2018, 9, 5), EspA), Bruno, 8);
    EXPECT_EQ(N->DerniereDateNoteDePartie(Bruno, B1, Debut, Fin), 0.0);
}

// By the service a mark counts in: the class share of the group.
TEST_F(TRequetesNotationEssai, ParServiceDeNotation) {
    const uint32_t devoir = DevoirDeGroupe(Mercredi12, EspA);
    Note(devoir, Anne, 14);
    const uint32_t groupes[] = {G};
    EXPECT_EQ(N->DerniereDateNoteDeGroupes(Anne, groupes, Debut, Fin), Mercredi12);
    EXPECT_TRUE(N->DatesNotesDeGroupes(Anne, groupes, Debut, Fin).IsEqual({Mercredi12}));
    EXPECT_EQ(N->DerniereDateNoteHorsClasseEtGroupes(Anne, A, groupes, Debut, Fin), 0.0);
    EXPECT_EQ(N->DerniereDateNoteHorsClasseEtGroupes(Anne, A, {}, Debut, Fin), Mercredi12);
    EXPECT_EQ(N->DevoirsDesNotesDansGroupes(Anne, groupes, Debut, Fin, false),
              TCardinalDynArray{devoir});
    // Counted in EspA, the mark belongs to 6A by its marking service only.
    const uint32_t classe[] = {A};
    EXPECT_EQ(
        N->NotesDeLEleveDans(Anne, TypeGenreRessource::Classe, classe, Debut, Fin, true).Count(),
        1);
    EXPECT_EQ(
        N->NotesDeLEleveDans(Anne, TypeGenreRessource::Classe, classe, Debut, Fin, false).Count(),
        0);
    EXPECT_EQ(N->DerniereDateNoteHors(Anne, classe, TypeGenreRessource::Classe, Debut, Fin), 0.0);
    EXPECT_EQ(N->PremiereDateNoteHorsClasse(Anne, B, Debut, Fin), Mercredi12);
    // A special mark is listed only on demand.
    const uint32_t absent = DevoirDeGroupe(Mercredi12 + 1, EspA);
    Note(absent, Anne, NoteNonNote);
    EXPECT_EQ(N->DevoirsDesNotesDansGroupes(Anne, groupes, Debut, Fin, true),
              (TCardinalDynArray{devoir, absent}));
    EXPECT_EQ(N->DerniereDateNoteDeGroupes(Anne, groupes, Debut, Fin), Mercredi12);
}

TEST_F(TRequetesNotationEssai, SurDomaine) {
    Note(DevoirDeGroupe(Mercredi12, EspA), Anne, 14);
    EXPECT_EQ(N->DerniereDateNoteDeGroupeSurDomaine(Anne, G, TypeDomaine()), 0.0);
    EXPECT_FALSE(N->ANoteDeGroupeSurDomaine(Anne, G, TypeDomaine::FromArray({1, 3})));
    EXPECT_EQ(N->DerniereDateNoteDeGroupeSurDomaine(Anne, G, TypeDomaine::FromArray({1, 2})),
              Mercredi12);
    Note(DevoirDeGroupe(Mercredi12, EspB), Chloe, 9);
    EXPECT_TRUE(N->ANoteDePartieSurDomaine(Chloe, B1, TypeDomaine::FromArray({2})));
    EXPECT_FALSE(N->ANoteDePartieSurDomaine(Chloe, B1, TypeDomaine::FromArray({3})));
    EXPECT_EQ(N->DerniereDateNoteDePartieSurDomaine(Chloe, B1, TypeDomaine()), 0.0);
}

TEST_F(TRequetesNotationEssai, ServiceSansDevoirPourEleve) {
    EXPECT_FALSE(N->EstServiceSansDevoirPourEleve(EspG, Anne));
    EXPECT_FALSE(N->EstServiceSansDevoirPourEleve(MathsA, 0));
    EXPECT_FALSE(N->EstServiceSansDevoirPourEleve(0, Anne));
    EXPECT_TRUE(N->EstServiceSansDevoirPourEleve(MathsA, Anne));
    // Not a pupil of the service.
    EXPECT_TRUE(N->EstServiceSansDevoirPourEleve(MathsA, Chloe));
    const uint32_t devoir = Devoir(MathsA, J(2018, 9, 5));
    Lien(devoir, MathsA, T1);
    EXPECT_TRUE(N->EstServiceSansDevoirPourEleve(MathsA, Anne));
    Note(devoir, Anne, 12);
    EXPECT_FALSE(N->EstServiceSansDevoirPourEleve(MathsA, Anne));
}
