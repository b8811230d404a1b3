/*
 * Tries one participant in a council at the place it holds and checks which symptoms come back for
 * that participant. Someone absent is added for the trial if the caller allows it; someone present
 * can be tried with another obligation. The tests compare Lignes() before and after, refusals
 * included, since a trial must leave no trace.
 */
#include "calc/conseils/ConseilsEssai.h"

#include "calc/conseils/EssaiParticipantConseil.h"
#include "calc/contrats/ExceptionsServices.h"

using namespace Qt::StringLiterals;

namespace {

struct EssaiParticipantConseil : TConseilMartinEssai {
    // Sets state and place together, because nothing is tried for a council that is not placed.
    void Placer(uint32_t APlace) {
        TypeCours c = Base->XiCours->GetExistant(Cours);
        c.Etat = Pose;
        c.Place = APlace;
        Base->XiCours->Modifier(Cours, c);
    }
};

TEST_F(EssaiParticipantConseil, CoursPrioritaireDuSeulProfesseurEssaye) {
    const uint32_t dupont = Prof(u"Dupont"_s);
    Participer(Cours, G::Professeur, dupont);
    Priorite(CoursDe(Martin, P(1, 3)), pcgObligatoire);
    auto avant = Lignes();
    const TypeSymptomes tous = TypeSymptomes::Plein();
    {
        SCOPED_TRACE("not placed: nothing tried");
        EXPECT_TRUE(SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {ProfesseurEx, Martin}, true,
                                              true, false, tous)
                        .EstVide());
        EXPECT_EQ(Lignes(), avant);
    }
    Placer(P(1, 3));
    // Taken again, as Placer has just modified the council's row.
    avant = Lignes();
    // Martin is not in the council: the first true makes him mandatory for the trial, the second
    // allows adding him. His course at P(1, 3) then meets the council's first slot.
    const TypeSymptomes s = SymptomesAjoutParticipant(
        *Base, ConseilDe(Cours), {ProfesseurEx, Martin}, true, true, false, tous);
    EXPECT_TRUE(s.Contient(S::DiagConseilObligatoireCoursGenantPrioritaire));
    EXPECT_EQ(Lignes(), avant);
    // Dupont, already there, suffers nothing; the mask limits the answer.
    EXPECT_TRUE(SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {ProfesseurEx, dupont}, true,
                                          false, false, tous)
                    .EstVide());
    EXPECT_TRUE(SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {ProfesseurEx, Martin}, true,
                                          true, false, {S::DiagConseilIndisponible})
                    .EstVide());
    EXPECT_EQ(Lignes(), avant);
}

TEST_F(EssaiParticipantConseil, RefusEtConvocationsInchangees) {
    Placer(P(0, 0));
    const uint32_t lea = Base->CreerEleve(u"Durand"_s);
    // This pupil takes part through a convocation row, here a mandatory one, where teachers go
    // through Participer.
    Base->XiConvocationConseil->Creer(
        TypeConvocationConseil{0, ConseilDe(Cours), GCC_Eleve, lea, true});
    const auto avant = Lignes();
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try {
        SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {ProfesseurEx, Martin}, true, false,
                                  false, TypeSymptomes::Plein());
        ADD_FAILURE() << "no refusal";
    } catch (const EExceptionConfort &e) {
        EXPECT_EQ(e.Message(), u"La ressource n'est pas dans le conseil, et on ne l'ajoute pas"_s);
    }
    EXPECT_EQ(Lignes(), avant);
    // Made optional only inside the trial.
    SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {EleveEx, lea}, false, false, false,
                              TypeSymptomes::Plein());
    EXPECT_EQ(Lignes(), avant);
    // Nobody convened pupil 9999 and adding is not allowed, so the call is refused as it was for
    // Martin.
    EXPECT_THROW(SymptomesAjoutParticipant(*Base, ConseilDe(Cours), {EleveEx, 9999}, false, false,
                                           false, TypeSymptomes::Plein()),
                 EExceptionConfort);
    EXPECT_EQ(Lignes(), avant);
}

} // namespace
