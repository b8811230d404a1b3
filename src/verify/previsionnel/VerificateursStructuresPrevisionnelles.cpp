/*
 * Checks the forecast structures, the class-forecast structures and the links around subject-MEF
 * relations, and repairs or deletes the records that fail. A verifier declares correctors for its
 * references, then may add business checks. In a check, Tester reads the base and reports through
 * AErreur, while a correction writes through a service obtained for it. A repair asks for a
 * re-check and an outright deletion asks for a stop. Some tests leave in member fields the lists
 * their repair works on, so a repair must follow the test of the same record.
 */
#include "verify/previsionnel/VerificateursStructuresPrevisionnelles.h"

#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"
#include "verify/previsionnel/CorrectionsPrevisionnelles.h"
#include "verify/previsionnel/DureesPrevisionnelles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/MEF.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QStringList>

// Each text ends with a space because the number of the record is put after it by
// TexteEtNumeroPrevisionnel. The code below names a text by the group, an underscore and the RS_
// name together.
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionStructurePRV,
              "Suppression de la StructurePRV numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Niveau,
              "Cohérence niveau incorrecte  pour la StructurePRV numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_NombreDisciplines,
              "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la "
              "StructurePRV numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SansRelationMatiereMEF,
              "Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_CreationRelation,
              "Création relation pour la StructurePRV numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_DureeMEF,
              "DureeMEF incohérente avec MatiereMef pour la structurePRV ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Matiere,
              "Matière incohérente avec MatiereMef pour la structurePRV ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SousMatiere,
              "Sous-matière incohérente avec MatiereMef pour la structurePRV ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Detachement,
              "Detachement/Suppression de la StructurePRV ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SansService,
              "Aucun service prev associé à la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Dedoublee,
              "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_CorrectionDedoublee,
              "Correction nb. strucures ded. pour la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionStructure,
              "Suppression de la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_Regroupement,
              "Incohérence dans le regroupement pour la StructureClassePrev numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionRegroupement,
              "Suppression du regroupement pour la StructureClassePrev numéro  ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_EchecRegroupement,
              "Echec de la correction du regroupement pour la StructureClassePrev numéro  ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_RelationInactive,
              "La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_MereIncorrecte,
              "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_CorrectionMere,
              "Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_SuppressionLien,
              "Suppression de la RelationRelationsMatiereMEF numéro ")
TAV_RESSOURCE(VerificateursStructuresPrevisionnelles, RS_MereEtFille,
              "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "
              "numéro ")

namespace {

// Both corrections of class-forecast structures get their service here. The result can be null:
// the caller must test it and leave with AErreur and AOptions as the lookup left them.
TPtr<IServiceStructureClassePrevVerifiee> ServiceStructures(TVerificationArticleVuz &AVerification,
                                                            TPtr<IErreur> &AErreur,
                                                            TOptionsVerificationArticle &AOptions) {
    return ServiceCorrectionPrevisionnelle<IServiceStructureClassePrevVerifiee>(
        AVerification, "IServiceStructureClassePrevVerifiee", AErreur, AOptions);
}

// Deletes a class-forecast structure and reports it, for the corrections whose first repair was
// not enough. The service comes by reference, so the caller has already ruled out a null one.
void SupprimerStructure(TVerificationArticleVuz &AVerification,
                        IServiceStructureClassePrevVerifiee &AService, TPtr<IErreur> &AErreur,
                        uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    // The stop is set before the deletion, so it already stands in AOptions if the service throws.
    // The report comes last and therefore speaks only of a deletion that returned.
    AOptions.SetArret(true);
    AService.Supprimer(ANumero);
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_SuppressionStructure, ANumero));
}

} // namespace

// --- forecast structures ---

// The sub-subject a lost one becomes: no subject's number, unlike 0.
constexpr uint32_t KSousMatiereStructurePerdue = 0xFFFFFFF0;

// A lost sub-subject takes the constant above, and a lost weighting takes the reserved one. That
// second value is read once, when the correctors are declared, and not at each correction.
void TVerificateurStructurePRV_Base::AjouterVerificateurs() {
    // The cast is not checked at run time: this verifier must be built on a base that really is a
    // TBaseViVur, since the reserved weighting is read through it.
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroNiveau"), TAV_SUPPR("NumeroMatiere")});
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroSousMatiere"),
                                                               KSousMatiereStructurePerdue));
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroDiscipline")});
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroPonderation"), base.XiPonderation->NumeroPonderationReservee()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurStructurePRV)

void TVerificateurStructurePRV::AjouterVerificateurs() {
    // The reference correctors of the base class are declared first. Without this call the
    // structure would keep its business checks but lose the correction of its references.
    TVerificateurStructurePRV_Base::AjouterVerificateurs();
    // The check that an attachment exists is listed before the three that compare attachments.
    // Those three find nothing to report on a structure that has none, so they cannot stand in for
    // it.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurCoherenceNiveauDeStructurePRV>(),
             NouvelleVerificationArticle<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>(),
             NouvelleVerificationArticle<TVerificateurCoherenceDureeDeStructurePRV>(),
             NouvelleVerificationArticle<TVerificateurMatiereDeStrcuturePrevisionnelle>(),
             NouvelleVerificationArticle<TVerificateurSousMatiereDeStrcuturePrevisionnelle>(),
         })
        AjouterVerificationArticle(v);
}

namespace {

// Gives null when the structure cannot be read, and the tests that use it then return without an
// error.
const TypeStructurePRV *StructurePRV(const TVerificationArticleVuz &AVerification,
                                     uint32_t ANumero) {
    return AVerification.BaseViVur()->XiStructurePRV->Get(ANumero);
}

// Shared by the level check, which deletes at once, and by the Supprimer of the other structure
// checks. Without a service nothing is deleted and no stop is asked for here.
void SupprimerStructurePRV(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
                           uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceStructurePRVVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceStructurePRVVerifiee>(
            AVerification, "IServiceStructurePRVVerifiee", AErreur, AOptions);
    if (!service) return;
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_SuppressionStructurePRV, ANumero));
}

// The position in this array is also the position in FListeRelationsParGenre, which the discipline
// test fills and its repair reads. Both loops run over this array, so an added kind needs a list
// of its own there.
constexpr std::array<TypeGenreStructure, 2> KGenresStructure{TypeGenreStructure::GS_Classe,
                                                             TypeGenreStructure::GS_Groupe};

// Whatever is not GS_Classe gets the number of groups. A third kind added to KGenresStructure
// would silently be compared with that number unless it gets its own case here.
uint32_t NombreAttendu(const TypeStructurePRV &AStructure, TypeGenreStructure AGenre) {
    return AGenre == TypeGenreStructure::GS_Classe ? AStructure.NombreClasses
                                                   : AStructure.NombreGroupes;
}

// Picks the establishment hours that a structure of this kind must agree with. Each relation holds
// three durations, and only the one chosen here counts in the comparison.
TypeDuree DureeDeGenre(const TypeRelationMatiereMEF &ARelation, TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpClasse: return ARelation.DureeClasseEtablissement;
    case gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite: return ARelation.DureeReduiteEtablissement;
    }
    // Reached only for a value outside the three kinds. The duration is then a default one, so the
    // function returns a defined result for it too.
    return {};
}

// Attachable to a structure: active, with establishment hours, of a MEF of a level, and no
// relation's mother.
bool EstAttachable(const TBaseViVur &ABase, uint32_t ARelation) {
    const TypeRelationMatiereMEF *r = ABase.XiRelationMatiereMEF->Get(ARelation);
    if (!r || r->Desactivee) return false;
    // The three kinds are added, so hours of a single kind are enough: 0, 30 and 0 pass, while 0,
    // 0 and 0 are refused.
    if (!(r->DureeClasseEtablissement.Valeur + r->DureeDedoubleeEtablissement.Valeur +
              r->DureeReduiteEtablissement.Valeur >
          0))
        return false;
    const TypeMEF *m = ABase.XiMEF->Get(r->NumeroMEF);
    // The MEF may be unreadable, hence the null test before its level. A relation that is the
    // mother of others is refused, which leaves its daughters to be attached instead.
    return m && m->NumeroNiveau != 0 &&
           ABase.XiRelationRelationsMatiereMEF->RelationsDeMere(ARelation).isEmpty();
}

// The structure's attachments whose relation can be read and AEcart tells apart.
template <class F>
TCardinalDynArray AttachementsEcartes(const TBaseViVur &ABase, uint32_t AStructure, F AEcart) {
    // The list holds numbers of attachment links, not of the subject-MEF relations they lead to,
    // because the repair detaches links. With links 5, 8 and 9, where the relation of 8 cannot be
    // read and only that of 9 differs, the result is 9 alone.
    TCardinalDynArray r;
    const TypeStructurePRV *s = ABase.XiStructurePRV->Get(AStructure);
    if (!s) return r;
    for (const uint32_t n :
         ABase.XiRelationStructureMatiereMEF->RelationsDeStructureMEF(AStructure))
        if (const TypeRelationMatiereMEF *rel = ABase.XiRelationMatiereMEF->Get(
                ABase.XiRelationStructureMatiereMEF->GetExistant(n).NumeroRelationMatiereMEF);
            rel && AEcart(*s, *rel))
            r.append(n);
    return r;
}

// One error is made for the structure however many attachments differ. An empty list leaves
// AErreur as the caller set it, which is null in the three tests below.
void TesterAttachements(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
                        uint32_t ANumero, const TCardinalDynArray &AEcartes,
                        const TChaineRessource &ATexte) {
    if (!AEcartes.isEmpty())
        AVerification.GenerationErreurStandard(AErreur, TexteEtNumeroPrevisionnel(ATexte, ANumero),
                                               ANumero);
}

} // namespace

// The deletion step for the structure checks that first try a repair. Those checks write only
// Tester and Reparer and share this one.
void TVerificationStructurePRV::Supprimer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                          TOptionsVerificationArticle &AOptions) {
    SupprimerStructurePRV(*this, AErreur, ANumero, AOptions);
}

void TVerificateurCoherenceNiveauDeStructurePRV::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeStructurePRV *s = StructurePRV(*this, ANumero);
    if (!s) return;
    // One relation of the subject whose MEF has the structure's level is enough to pass. A
    // relation with an unreadable MEF is skipped, and a subject without any relation fails, since
    // the loop then never returns.
    for (const uint32_t r : base.XiRelationMatiereMEF->RelationsDeMatiere(s->NumeroMatiere))
        if (const TypeMEF *m = base.XiMEF->Get(base.XiRelationMatiereMEF->GetExistant(r).NumeroMEF);
            m && m->NumeroNiveau == s->NumeroNiveau)
            return;
    GenerationErreurStandard(
        AErreur,
        TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Niveau, ANumero),
        ANumero);
}

// Corriger itself is overridden here, so there is no repair attempt: the structure is deleted at
// the first correction.
void TVerificateurCoherenceNiveauDeStructurePRV::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    SupprimerStructurePRV(*this, AErreur, ANumero, AOptions);
}

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The lists are emptied before the structure is read. Otherwise an unreadable structure would
    // leave here the lines of the one tested before it, and these are the lines the repair deletes
    // from.
    for (TCardinalDynArray &l : FListeRelationsParGenre) l.clear();
    const TypeStructurePRV *s = StructurePRV(*this, ANumero);
    if (!s) return;
    QStringList textes;
    for (size_t g = 0; g < KGenresStructure.size(); ++g) {
        // The lines are kept even when their number is right, because the repair goes through both
        // kinds and needs the true count of each to leave a correct one alone.
        FListeRelationsParGenre[g] =
            BaseViVur()->XiRelationDisciplineStructurePRV->RelationsDeStructureDeGenre(
                ANumero, KGenresStructure[g]);
        if (uint32_t(FListeRelationsParGenre[g].size()) != NombreAttendu(*s, KGenresStructure[g]))
            textes << TexteEtNumeroPrevisionnel(
                VerificateursStructuresPrevisionnelles_RS_NombreDisciplines, ANumero);
    }
    // Both kinds go into a single error, one line of text for each wrong count. With 2 classes and
    // 1 group expected and no line found, the text holds two lines.
    if (!textes.isEmpty())
        GenerationErreurStandard(AErreur, textes.join(QStringLiteral("\r\n")), ANumero);
}

// Brings the number of discipline lines of each kind to the number the structure declares. It uses
// the lists left by Tester, so it is valid only straight after the test of this same structure.
void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceRelationDisciplineStructurePRVVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceRelationDisciplineStructurePRVVerifiee>(
            *this, "IServiceRelationDisciplineStructurePRVVerifiee", AErreur, AOptions);
    if (!service) return;
    const TBaseViVur &base = *BaseViVur();
    // A copy, so the expected numbers stay the same during the service calls below, whatever these
    // change in the base.
    const TypeStructurePRV s = base.XiStructurePRV->GetExistant(ANumero);
    TCardinalDynArray disciplines;
    // Collects the disciplines of the attached relations that can be read. Only the first is used,
    // so the order in which the links come decides the discipline of the created lines.
    for (const uint32_t n : base.XiRelationStructureMatiereMEF->RelationsDeStructureMEF(ANumero))
        if (const TypeRelationMatiereMEF *r = base.XiRelationMatiereMEF->Get(
                base.XiRelationStructureMatiereMEF->GetExistant(n).NumeroRelationMatiereMEF))
            disciplines.append(r->NumeroDiscipline);
    for (size_t g = 0; g < KGenresStructure.size(); ++g) {
        const TCardinalDynArray &lignes = FListeRelationsParGenre[g];
        // With 1 expected and 3 found, the lines at positions 1 and 2 are deleted. With 3 expected
        // and 1 found, lines of index 2 and 3 are created, the index given to the service starting
        // at 1 and not 0. With equal numbers neither loop runs.
        const uint32_t attendu = NombreAttendu(s, KGenresStructure[g]);
        const auto compte = uint32_t(lignes.size());
        // The first lines stay; the missing ones take the first attached relation's discipline.
        for (uint32_t i = attendu; i < compte; ++i) service->Supprimer(lignes[qsizetype(i)]);
        if (compte < attendu && !disciplines.isEmpty())
            for (uint32_t indice = compte + 1; indice <= attendu; ++indice)
                service->Creer(ANumero, indice, disciplines.first(), KGenresStructure[g]);
    }
    // Asked for even when no discipline was available and nothing could be created: the test then
    // finds the same shortfall again, which leads to a later correction.
    AOptions.SetReverifier(true);
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // An unreadable structure is not reported. Only the presence of links counts here, not what
    // they lead to: the three comparison tests look at the relations themselves.
    if (StructurePRV(*this, ANumero) &&
        BaseViVur()->XiRelationStructureMatiereMEF->RelationsDeStructureMEF(ANumero).isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(
                VerificateursStructuresPrevisionnelles_RS_SansRelationMatiereMEF, ANumero),
            ANumero);
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Reparer(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceRelationStructureMatiereMEFVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceRelationStructureMatiereMEFVerifiee>(
            *this, "IServiceRelationStructureMatiereMEFVerifiee", AErreur, AOptions);
    if (!service) return;
    const TBaseViVur &base = *BaseViVur();
    // The level, subject and election mode are compared from a copy, which the attachments created
    // during the loops cannot alter.
    const TypeStructurePRV s = base.XiStructurePRV->GetExistant(ANumero);
    // When nothing can be attached, the test fails again and the next correction deletes it.
    for (const uint32_t mef : base.XiMEF->MEFsDuNiveau(s.NumeroNiveau))
        for (const uint32_t r : base.XiRelationMatiereMEF->RelationsDeMEF(mef))
            if (const TypeRelationMatiereMEF &rel = base.XiRelationMatiereMEF->GetExistant(r);
                rel.NumeroMatiere == s.NumeroMatiere && rel.ModaliteDElection == s.Modalite &&
                EstAttachable(base, r))
                service->Creer(ANumero, r);
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_CreationRelation, ANumero));
    // The new attachments were chosen on level, subject and mode only, not on their duration or
    // sub-subject. Those are judged by the tests further down, which may detach some of them
    // again.
    AOptions.SetReverifier(true);
}

// One repair for the duration, subject and sub-subject checks, which differ only in how their
// Tester fills FRelationsStructuresMatiereMef. The list must come from the test of this same
// structure, or the links of another would be detached.
void TVerificationAttachementsStructurePRV::Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceRelationStructureMatiereMEFVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceRelationStructureMatiereMEFVerifiee>(
            *this, "IServiceRelationStructureMatiereMEFVerifiee", AErreur, AOptions);
    if (!service) return;
    // Only the links that differ go; those that agree stay. If all of them differ, the structure
    // is left without an attachment, which is what the attachment check above reports.
    service->DetacherStructuresTableau(FRelationsStructuresMatiereMef, OOT_ContinuerSiErreur);
    AErreur = GenerationErreurStandard(
        TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Detachement, ANumero));
    AOptions.SetReverifier(true);
}

void TVerificateurCoherenceDureeDeStructurePRV::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FRelationsStructuresMatiereMef = AttachementsEcartes(
        *BaseViVur(), ANumero, [](const TypeStructurePRV &S, const TypeRelationMatiereMEF &R) {
            // Only the duration of the structure's own kind is compared. For a relation with 60
            // hours of class kind and 30 of gdpDedoublee kind, a gdpDedoublee structure agrees
            // with a DureeMEF of 30 and not with 60.
            return !DureesPrevisionnellesEgales(DureeDeGenre(R, S.GenreDuree), S.DureeMEF);
        });
    TesterAttachements(*this, AErreur, ANumero, FRelationsStructuresMatiereMef,
                       VerificateursStructuresPrevisionnelles_RS_DureeMEF);
}

void TVerificateurMatiereDeStrcuturePrevisionnelle::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiRelationMatiereMEF &relations = *BaseViVur()->XiRelationMatiereMEF;
    FRelationsStructuresMatiereMef = AttachementsEcartes(
        *BaseViVur(), ANumero, [&](const TypeStructurePRV &S, const TypeRelationMatiereMEF &R) {
            // The subject is the mother's, the relation's own being its sub-subject.
            const TypeRelationMatiereMEF *mere = relations.Get(R.NumeroRelationMere);
            // If relation 30 has subject 15 and its mother has subject 12, a structure of subject
            // 12 agrees and one of subject 15 does not. Without a readable mother the relation's
            // own subject is compared.
            return (mere ? mere->NumeroMatiere : R.NumeroMatiere) != S.NumeroMatiere;
        });
    TesterAttachements(*this, AErreur, ANumero, FRelationsStructuresMatiereMef,
                       VerificateursStructuresPrevisionnelles_RS_Matiere);
}

void TVerificateurSousMatiereDeStrcuturePrevisionnelle::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FRelationsStructuresMatiereMef = AttachementsEcartes(
        *BaseViVur(), ANumero, [](const TypeStructurePRV &S, const TypeRelationMatiereMEF &R) {
            // The relation's own subject is compared, never the mother's. A structure whose lost
            // sub-subject became KSousMatiereStructurePerdue therefore differs from each relation
            // that can be read, and all those attachments are detached.
            return R.NumeroMatiere != S.NumeroSousMatiere;
        });
    TesterAttachements(*this, AErreur, ANumero, FRelationsStructuresMatiereMef,
                       VerificateursStructuresPrevisionnelles_RS_SousMatiere);
}

// --- class-forecast structures ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurStructureClassePrev,
                                       TAV_ZERO("NumeroDiscipline"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurStructureClassePrev)

void TVerificateurStructureClassePrev::AjouterVerificateurs() {
    TVerificateurStructureClassePrev_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurServiceStructureClassePrev>(),
             NouvelleVerificationArticle<TVerificateurNbStructuresDedStructureClassePrev>(),
             NouvelleVerificationArticle<TVerificateurRegroupementStructureClassePrev>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurServiceStructureClassePrev::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // The links alone are counted; whether the service behind a link still exists is not looked
    // at. A number that no longer exists in the table is not an error.
    if (base.XiStructureClassePrev->Existe(ANumero) &&
        base.XiRelationStructureServiceClassePrev->RelationsDeStructure(ANumero).isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_SansService,
                                      ANumero),
            ANumero);
}

void TVerificateurNbStructuresDedStructureClassePrev::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeStructureClassePrev *s = BaseViVur()->XiStructureClassePrev->Get(ANumero);
    // The number of structures is bound for gdpDedoublee only, where it must be exactly 2: both 1
    // and 3 fail. For the other kinds it is not looked at.
    if (s && s->GenreDuree == gdpDedoublee && s->NombreStructures != 2)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Dedoublee, ANumero),
            ANumero);
}

void TVerificateurNbStructuresDedStructureClassePrev::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceStructureClassePrevVerifiee> service =
        ServiceStructures(*this, AErreur, AOptions);
    if (!service) return;
    // The first correction sets the number to 2 and asks for a re-check. If a correction is needed
    // again, the count is no longer 1 and the structure is deleted, so the same repair is not
    // tried twice.
    if (AOptions.NombreCorrections != 1) {
        SupprimerStructure(*this, *service, AErreur, ANumero, AOptions);
        return;
    }
    service->ModifierNombreStructures(ANumero, 2);
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_CorrectionDedoublee, ANumero));
    AOptions.SetReverifier(true);
}

// Services that share a structure must agree on the duration of its kind, the subject, the
// election mode and the weighting. Each one is compared with the first, and the loop stops at the
// first disagreement, since one is enough for the single error.
void TVerificateurRegroupementStructureClassePrev::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeStructureClassePrev *structure = base.XiStructureClassePrev->Get(ANumero);
    if (!structure) return;
    const TXiRelationStructureServiceClassePrev &liens = *base.XiRelationStructureServiceClassePrev;
    const TCardinalDynArray relations = liens.RelationsDeStructure(ANumero);
    // With no link or a single one there is no grouping to judge, so even an unreadable service is
    // not reported here in that case.
    if (relations.size() < 2) return;
    const TXiServicePrevisionnel &services = *base.XiServicePrevisionnel;
    const TypeServicePrevisionnel *premier = nullptr;
    uint32_t numeroPremier = 0;
    bool groupables = true;
    for (const uint32_t r : relations) {
        const uint32_t n = liens.GetExistant(r).NumeroService;
        const TypeServicePrevisionnel *s = services.Get(n);
        // This stands before the choice of the first service, so it applies to that one too and
        // premier never points to a service without a class. One lost service or class makes the
        // whole grouping inconsistent.
        if (!s || !base.XiClassePrev->Existe(s->NumeroClassePrev)) {
            groupables = false;
            break;
        }
        // The number is kept beside the pointer because DureeDeGenre takes a service number, while
        // the other comparisons read the fields directly.
        if (!premier) {
            premier = s;
            numeroPremier = n;
            continue;
        }
        // Only the hours of the structure's kind are compared, so two services may differ in their
        // other hours and still be grouped.
        if (!DureesPrevisionnellesEgales(
                services.DureeDeGenre(structure->GenreDuree, n),
                services.DureeDeGenre(structure->GenreDuree, numeroPremier)) ||
            s->NumeroMatiere != premier->NumeroMatiere ||
            s->ModaliteDElection != premier->ModaliteDElection ||
            s->NumeroPonderation != premier->NumeroPonderation) {
            groupables = false;
            break;
        }
    }
    if (!groupables)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_Regroupement,
                                      ANumero),
            ANumero);
}

void TVerificateurRegroupementStructureClassePrev::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceStructureClassePrevVerifiee> service =
        ServiceStructures(*this, AErreur, AOptions);
    if (!service) return;
    // The grouping is undone once. A later correction means it still fails the test, or that the
    // service refused, and the structure itself is then deleted.
    if (AOptions.NombreCorrections != 1) {
        SupprimerStructure(*this, *service, AErreur, ANumero, AOptions);
        return;
    }
    // A refusal is this repair's own report: the next correction deletes the structure.
    const TChaineRessource *texte =
        &VerificateursStructuresPrevisionnelles_RS_SuppressionRegroupement;
    try {
        service->SupprimerLeRegroupement(ANumero);
    } catch (const Exception &e) {
        // A grave exception goes on to the caller unchanged. Any other only changes the text of
        // the report, and the re-check is asked for in both cases.
        if (e.EstGraveNePasIgnorer()) throw;
        texte = &VerificateursStructuresPrevisionnelles_RS_EchecRegroupement;
    }
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(*texte, ANumero));
    AOptions.SetReverifier(true);
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureMatiereMEF,
                                       TAV_SUPPR("NumeroStructure"),
                                       TAV_SUPPR("NumeroRelationMatiereMEF"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationStructureMatiereMEF)

void TVerificateurRelationStructureMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationStructureMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF>());
}

void TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationStructureMatiereMEF *l = base.XiRelationStructureMatiereMEF->Get(ANumero);
    if (!l) return;
    const TypeRelationMatiereMEF *r = base.XiRelationMatiereMEF->Get(l->NumeroRelationMatiereMEF);
    // A relation that cannot be read is passed over, since NumeroRelationMatiereMEF has its own
    // reference corrector above. Only one that is present and switched off is an error.
    if (r && r->Desactivee)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_RelationInactive,
                                      ANumero),
            ANumero);
}

// The mother is not a reference of its own: a lost one is the business check's, which can
// make the link again on the daughter's own mother.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRelationsMatiereMEF,
                                       TAV_SUPPR("NumeroRelationFille"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationRelationsMatiereMEF)

void TVerificateurRelationRelationsMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationRelationsMatiereMEF_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             // Both checks are needed: a relation that names itself as its mother satisfies the
             // first one, and only the second reports its link.
             NouvelleVerificationArticle<
                 TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique>(),
             NouvelleVerificationArticle<
                 TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRelationsMatiereMEF *l = base.XiRelationRelationsMatiereMEF->Get(ANumero);
    if (!l) return;
    // A lost daughter is the reference pass's.
    const TypeRelationMatiereMEF *fille = base.XiRelationMatiereMEF->Get(l->NumeroRelationFille);
    if (!fille) return;
    // Two faults share one text: the mother is lost, or the daughter names another mother. If a
    // link joins mother 12 to daughter 30 while relation 30 names 14, the link is reported even
    // though 12 exists.
    if (!base.XiRelationMatiereMEF->Existe(l->NumeroRelationMere) ||
        fille->NumeroRelationMere != l->NumeroRelationMere)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_MereIncorrecte,
                                      ANumero),
            ANumero);
}

// A link with a lost mother is made again at the first correction. One whose mother exists but is
// not the daughter's is deleted at once, and so is any link at a later correction; the daughter's
// own field is not changed.
void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceRelationRelationsMatiereMEFVerifiee> service =
        ServiceCorrectionPrevisionnelle<IServiceRelationRelationsMatiereMEFVerifiee>(
            *this, "IServiceRelationRelationsMatiereMEFVerifiee", AErreur, AOptions);
    if (!service) return;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationRelationsMatiereMEF l =
        base.XiRelationRelationsMatiereMEF->GetExistant(ANumero);
    if (AOptions.NombreCorrections == 1 &&
        !base.XiRelationMatiereMEF->Existe(l.NumeroRelationMere)) {
        const uint32_t fille = l.NumeroRelationFille;
        // The daughter is expected to exist: the test reports nothing when it cannot read her.
        // Both numbers are taken before the link is deleted.
        const uint32_t mere = base.XiRelationMatiereMEF->GetExistant(fille).NumeroRelationMere;
        service->Supprimer(ANumero);
        // The new link needs a mother that exists and is not the daughter herself. If link 40
        // names lost mother 12 and daughter 30 names existing 14, link 40 goes and 14 is linked to
        // 30. Otherwise the link is deleted without a successor.
        if (mere != fille && base.XiRelationMatiereMEF->Existe(mere)) service->Creer(mere, fille);
        AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
            VerificateursStructuresPrevisionnelles_RS_CorrectionMere, ANumero));
        // The re-check bears on the old number. If no link is read under it any more, the test
        // returns without an error.
        AOptions.SetReverifier(true);
        return;
    }
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    AErreur = GenerationErreurStandard(TexteEtNumeroPrevisionnel(
        VerificateursStructuresPrevisionnelles_RS_SuppressionLien, ANumero));
}

void TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationRelationsMatiereMEF *l =
        BaseViVur()->XiRelationRelationsMatiereMEF->Get(ANumero);
    // Catches link 7 to 7 when relation 7 also names 7 as its mother: the mother exists and agrees
    // with the daughter's field, so the previous test passes it.
    if (l && l->NumeroRelationMere == l->NumeroRelationFille)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroPrevisionnel(VerificateursStructuresPrevisionnelles_RS_MereEtFille,
                                      ANumero),
            ANumero);
}

// These verifiers check their references only. Unlike those made with the _BASE form, they get no
// AjouterVerificateurs here that adds business checks.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereMEFGEP, TAV_SUPPR("NumeroMatiereGEP"),
                                  TAV_SUPPR("NumeroMEFGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationClassePrev,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroClassePrev"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationMatiere,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroMatiere"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurSimulation, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurPrevisionnel,
                                  TAV_SUPPR("NumeroPere"), TAV_SUPPR("NumeroFils"))
