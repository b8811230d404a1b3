/*
 * Answers what one resource would suffer at a council's place by writing it into the base as a
 * participant, evaluating the council where it stands, then undoing the write.
 * SymptomesAjoutParticipant drives this: it opens the transaction, sends teachers and rooms to a
 * course relation and other kinds to a convocation, and evaluates before the transaction object
 * goes out of scope. The evaluation reads the same base, so the write has to come first. The two
 * writers open no transaction of their own, so a direct caller decides whether the change stays.
 */
#include "calc/conseils/EssaiParticipantConseil.h"

#include "calc/conseils/EvaluateurConseil.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesConseils.h"

using namespace EvaluationConseils;

namespace {

// A trial transaction, rolled back however the trial ends.
struct TTransactionToujoursAnnulee {
    TPtr<ITransactionBase> T;
    ~TTransactionToujoursAnnulee() {
        // The tests let the destructor run when no transaction was obtained or when it has already
        // been closed. It also runs when a writer throws, which undoes a half-made trial.
        if (T && T->EstOuverte()) T->Rollback();
    }
};

bool EstPoseOuImposeEssai(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

} // namespace

void CreerRelationCoursRessource_Locale(TBaseViVur &ABase, uint32_t AConseil,
                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                        bool AObligatoire, bool ACreerSiAbsent) {
    const uint32_t cours = ABase.XiConseilDeClasse->GetExistant(AConseil).NumeroCours;
    // Participation is asked of the council as a whole, so it can hold even when the loop below
    // finds no relation with this number. The base is then left as it is.
    const bool participe =
        AGenre == TypeGenreRessource::Professeur
            ? ABase.RequetesConseils->ParticipantsDuConseilDeGenre(AConseil, AGenre, false)
                  .Contains(ANumero)
            : ABase.RequetesConseils->RessourcesDuConseilDeGenre(AConseil, AGenre, false)
                  .Contains(ANumero);
    if (participe) {
        // Through a group or a part there is no relation of its own to change.
        for (uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCoursDeGenre(cours, AGenre)) {
            // r is a copy: the flag reaches the base through Modifier. The loop goes on after a
            // match, so several relations of the same resource would all receive the flag.
            TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(n);
            if (r.NumeroRessource != ANumero) continue;
            r.RessourceObligatoire = AObligatoire;
            ABase.XiRelationCoursRessource->Modifier(n, r);
        }
        // ACreerSiAbsent is not consulted for a resource that already takes part, so no second
        // relation is created for it.
        return;
    }
    if (!ACreerSiAbsent)
        throw EExceptionConfort(
            QStringLiteral("La ressource n'est pas dans le conseil, et on ne l'ajoute pas"));
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->Defaut();
    r.NumeroCours = cours;
    r.NumeroRessource = ANumero;
    r.GenreRessource = AGenre;
    // The new participant is present on the full domain, not on a part of it, so the evaluation
    // can find conflicts in any of the council's weeks.
    r.DomaineRelation = DomainePlein;
    r.RessourceObligatoire = AObligatoire;
    try {
        ABase.XiRelationCoursRessource->Creer(r);
    } catch (const Exception &) {
        // Callers get one exception type for a refused addition and a failed creation; the text of
        // the original error is not carried over.
        throw EExceptionConfort(QStringLiteral("Erreur CreerRelationCoursRessource_Locale"));
    }
}

void CreerConvocationParticipantConseil_Locale(TBaseViVur &ABase, uint32_t AConseil,
                                               TypeGenreConvocationConseil AGenre, uint32_t ANumero,
                                               bool AObligatoire, bool ACreerSiAbsent,
                                               bool ACommePresident) {
    TXiConvocationConseil &convocations = *ABase.XiConvocationConseil;
    uint32_t n = convocations.ConvocationDe(AGenre, ANumero, AConseil);
    // A staff member may already be convened as president. Without this second lookup that person
    // would count as absent, and would be refused or convened twice.
    if (!n && AGenre == GCC_AutrePersonnel)
        n = convocations.ConvocationDe(GCC_President, ANumero, AConseil);
    if (n) {
        TypeConvocationConseil c = convocations.GetExistant(n);
        // The change goes one way: a staff member becomes president on request, but a president
        // found with ACommePresident false keeps that role and has just the mandatory flag
        // changed. Other kinds keep their genre.
        if (ACommePresident && c.GenreConvoque == GCC_AutrePersonnel)
            c.GenreConvoque = GCC_President;
        c.EstObligatoire = AObligatoire;
        convocations.Modifier(n, c);
        return;
    }
    if (!ACreerSiAbsent)
        throw EExceptionConfort(
            QStringLiteral("Le convoqué n'est pas dans le conseil, et on ne l'ajoute pas"));
    TypeConvocationConseil c = convocations.Defaut();
    c.NumeroConseil = AConseil;
    // On creation ACommePresident wins over whatever AGenre was passed, unlike the change above,
    // which looks at the existing genre.
    c.GenreConvoque = ACommePresident ? GCC_President : AGenre;
    c.NumeroConvoque = ANumero;
    c.EstObligatoire = AObligatoire;
    try {
        convocations.Creer(c);
    } catch (const Exception &) {
        throw EExceptionConfort(QStringLiteral("Erreur CreerConvocationParticipantConseil_Locale"));
    }
}

TypeSymptomes SymptomesRessourceDansConseil(TBaseViVur &ABase, uint32_t AConseil,
                                            const TypeRessourceEx &ARessource) {
    const TypeConseilDeClasse &k = ABase.XiConseilDeClasse->GetExistant(AConseil);
    const TPtr<TEvaluationConseil> e = TEvaluateurConseil::CreerEvaluationMaster(
        ABase, k.NumeroCours, k.NumeroSession, {}, ABase.XiCours->GetDuree(k.NumeroCours));
    TDiagnosticPlaceConseil d(e->Contexte().Domaine);
    // The base stores the place as one number, while the evaluation works on day and slot, so the
    // master of this same evaluation converts it.
    const TypeCoordGrille x =
        e->ContexteConseil().MasterConseil().PlaceEnCoord(ABase.XiCours->GetPlace(k.NumeroCours));
    TypeSymptomes r;
    // EvaluerPlace returns false for a place outside the evaluation's grid, and r then stays
    // empty.
    if (e->EvaluerPlace(x, d, false))
        r = TEvaluationConseil::SymptomesParRessource(d)[{ARessource.Genre, ARessource.Numero}];
    d.Clear();
    return r;
}

TypeSymptomes SymptomesAjoutParticipant(TBaseViVur &ABase, uint32_t AConseil,
                                        const TypeRessourceEx &ARessource, bool AObligatoire,
                                        bool ACreerSiAbsent, bool ACommePresident,
                                        const TypeSymptomes &AMasque) {
    const uint32_t cours = ABase.XiConseilDeClasse->GetExistant(AConseil).NumeroCours;
    // Tested before the transaction opens: without a place there is nothing to evaluate, so the
    // base is not touched.
    if (!EstPoseOuImposeEssai(ABase.XiCours->GetEtat(cours))) return {};
    // This must stay a named local of the whole function. A temporary would roll back at the end
    // of its own statement, before the evaluation could see the participant.
    TTransactionToujoursAnnulee essai{ABase.DebuterTransaction(false)};
    switch (ARessource.Genre) {
    case ProfesseurEx:
    case SalleEx:
        CreerRelationCoursRessource_Locale(ABase, AConseil,
                                           ARessource.Genre == ProfesseurEx
                                               ? TypeGenreRessource::Professeur
                                               : TypeGenreRessource::Salle,
                                           ARessource.Numero, AObligatoire, ACreerSiAbsent);
        break;
    // Any genre other than teacher, room, guardian or staff ends up here as a pupil.
    // ACommePresident counts in this branch and is ignored for teachers and rooms.
    default:
        CreerConvocationParticipantConseil_Locale(
            ABase, AConseil,
            ARessource.Genre == ResponsableEx ? GCC_Responsable
            : ARessource.Genre == PersonnelEx ? GCC_AutrePersonnel
                                              : GCC_Eleve,
            ARessource.Numero, AObligatoire, ACreerSiAbsent, ACommePresident);
        break;
    }
    // The result is computed while the trial is still in the base; the rollback comes afterwards,
    // when essai is destroyed.
    return SymptomesRessourceDansConseil(ABase, AConseil, ARessource) * AMasque;
}
