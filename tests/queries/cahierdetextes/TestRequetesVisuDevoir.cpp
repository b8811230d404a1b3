/*
 * Checks the texts two display queries build from one base: the label of a marking service, then
 * the date and diagnostic line of an assignment. The assignment belongs to the Maths service whose
 * label is checked first, so that same label is expected again inside its diagnostic line.
 */
#include "queries/cahierdetextes/RequetesVisuDevoir.h"
#include "queries/notation/RequetesVisuServiceNotation.h"
#include "queries/ressources/RequetesVisuGroupe.h"

#include "school/notation/ServicesNotationEssai.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A marking service named by subject or sub-subject, class and group; an assignment's date
// and its diagnostic line, even once deleted.
TEST_F(TServicesNotationEssai, ServicesEtDevoirsEnTexte) {
    TRequetesVisuServiceNotation &V = *Base->RequetesVisuServiceNotation;
    EXPECT_EQ(V.StrService(Maths), u"MATHS (Matière) > 6A"_s);
    const uint32_t groupe = Groupe(u"Latinistes"_s);
    const uint32_t latin = Service(GS_Matiere, Matiere(u"LATIN"_s), 0, groupe);
    const uint32_t oral = SousService(latin, u"Oral"_s);
    EXPECT_EQ(V.StrService(oral),
              u"Oral (Sous-Matière) > "_s + Base->RequetesVisuGroupe->StrNomDorvane(groupe, false));
    EXPECT_EQ(V.StrMatiereService(oral), u"Oral"_s);
    EXPECT_EQ(V.StrService(0), QString());

    TRequetesVisuDevoir &D = *Base->RequetesVisuDevoir;
    // The 0.4 adds a time of day to the date; the texts expected below show the day alone.
    const uint32_t devoir = CreerDevoir(Maths, TMethodesCalendrier::EncoderDate(2022, 3, 7) + 0.4);
    EXPECT_EQ(D.StrDateDevoir(devoir), u"07/03/22"_s);
    EXPECT_EQ(D.StrInfosDevoir(devoir),
              u"Ident = %1 > Service = MATHS (Matière) > 6A > Créé le = 07/03/22"_s.arg(
                  Base->XrEverer->Get(devoir)->Ident));
    // Deletion comes last because the checks above read the record through its number.
    Base->XrEverer->Supprimer(TCardinalDynArray{devoir});
    EXPECT_EQ(D.StrInfosDevoir(devoir), u"Le devoir numéro %1 n'existe plus"_s.arg(devoir));
    EXPECT_EQ(D.StrDateDevoir(devoir), QString());
}
