/*
 * Answers questions about a questionnaire run by following row numbers from table to table: a
 * respondent's row leads to his run, and the run to its questionnaire, its assessment or its
 * homework element. For a score, the questionnaire's key and the respondent's answers are unpacked
 * into XML and handed to NoteDeReponsesQCM with the two settings of the run. Lookups stop at the
 * first missing row, and nothing is written back.
 */
#include "school/cahierdetextes/RequetesExecutionQCM.h"

#include "core/dates/DateHeure.h"
#include "core/serialisation/CompressionZlib.h"
#include "core/xml/DomXml.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"
#include "school/cahierdetextes/RequetesCahierDeTexte.h"
#include "school/cahierdetextes/ScoreQCM.h"
#include "school/notation/Devoir.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/viescolaire/QCM.h"

#include <cmath>

namespace {
constexpr uint32_t MinutesParJour = 1440;

// The document of a stored value, worked on a copy: a value past the inflation bound is
// emptied by the reading, which a query must not do to the row. An unreadable value gives
// no document, which scores as no answer.
TPtr<IDocumentXml> DocumentDe(TypeXMLCompresse AValeur) {
    try {
        return AValeur.GetDocument();
    } catch (const EZDecompressionError &) {
        return nullptr;
    }
}
} // namespace

TRequetesExecutionQCM::TRequetesExecutionQCM(
    TXiCahierDeTexte &, TXrEverer &ADevoirs, TXiTravailAFaire &,
    TXiRelationCahierDeTexteElement &AElements, TXiExecutionQCM &AExecutions, TXiQCM &AQCM,
    TXiRelationExecutionQCMRepondant &ARepondants, TRequetesServiceNotation &AServicesNotation,
    TRequetesCahierDeTexte &ACahiersDeTexte, TRequetesDevoir &)
    : FDevoirs(ADevoirs), FElements(AElements), FExecutions(AExecutions), FQCM(AQCM),
      FRepondants(ARepondants), FServicesNotation(AServicesNotation),
      FCahiersDeTexte(ACahiersDeTexte) {}

bool TRequetesExecutionQCM::ExecutionARepondants(uint32_t AExecution) const {
    return FRepondants.ExecutionARepondants(AExecution);
}

TCardinalDynArray TRequetesExecutionQCM::RepondantsAttendus(uint32_t AExecution) const {
    const TypeExecutionQCM *e = FExecutions.Get(AExecution);
    if (!e) return {};
    // The assessment is tested first, so a run that has one takes its pupils from the service.
    // Truncation drops the time of day from both bounds: a publication starting at day 45000.75
    // counts from 45000.
    if (TXiExecutionQCM::AvecDevoir(*e))
        return FServicesNotation
            .ElevesDuService(FDevoirs.GetNumeroService(e->NumeroDevoir),
                             std::trunc(e->DateDebutPublication), std::trunc(e->DateFinPublication))
            .Items();
    // The run stores the number of a relation row, which must first be resolved to the element's
    // own number.
    if (FExecutions.SurTravailSansDevoir(*e))
        return FCahiersDeTexte.ElevesDuTravail(
            FElements.GetNumeroElementCDT(e->NumeroRelationCDTElement));
    return {};
}

TypeNote TRequetesExecutionQCM::NoteDeRepondant(uint32_t ARepondant) const {
    const TypeRelationExecutionQCMRepondant *r = FRepondants.Get(ARepondant);
    // A missing respondent leaves the run null too, so the single test below covers both.
    const TypeExecutionQCM *e = r ? FExecutions.Get(r->NumeroExecutionQCM) : nullptr;
    if (!e) return NoteMasquee;
    const TypeQCM *q = FQCM.Get(e->NumeroQCM);
    if (!q) return NoteNonRendu;
    // A key that cannot be read is a key without questions: the answers score 0.
    TPtr<IDocumentXml> cle = DocumentDe(q->Solutions);
    if (!cle) cle = CreerDocumentXml();
    // The answers may be null here: NoteDeReponsesQCM then gives NoteNonRendu. A null key would
    // give the same, hence the empty document put in its place above.
    return NoteDeReponsesQCM(cle, DocumentDe(r->Reponses),
                             e->Parametres.Contient(PQCM_AccepterLesReponsesIncompletes),
                             e->Parametres.Contient(PQCM_TolererDesReponsesFausses));
}

bool TRequetesExecutionQCM::DureeDepassee(uint32_t ARepondant) const {
    const TypeRelationExecutionQCMRepondant *r = FRepondants.Get(ARepondant);
    const TypeExecutionQCM *e = r ? FExecutions.Get(r->NumeroExecutionQCM) : nullptr;
    if (!e || !FQCM.Existe(e->NumeroQCM) || !(e->DureeMaxQCM.Valeur > 0)) return false;
    // Date differences are in days, so the limit becomes a fraction of a day: 90 minutes give 90 /
    // 1440 = 0.0625. Without the conversion to double, an integer division could cut this to 0.
    const double limite = double(e->DureeMaxQCM.DureeEnUnites(MinutesParJour)) / MinutesParJour;
    // The comparison is strict: a respondent exactly at the limit has not passed it.
    return Maintenant() - r->DTDemarrage > limite;
}
