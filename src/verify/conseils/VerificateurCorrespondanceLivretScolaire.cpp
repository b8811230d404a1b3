/*
 * Verifies the rows that tie a pupil, a service and a metamatière together for the livret
 * scolaire. After the three references, four checks follow: the service must be of an accepted
 * kind, the pupil must attend it, it must not be attached to another service, and the metamatière
 * must exist for the pupil's filière. Each check reads the row again by its number and lets a
 * missing one pass. The service check also has its own correction, which moves the row to a parent
 * service.
 */
#include "verify/conseils/VerificateurCorrespondanceLivretScolaire.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/Service.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesServiceNotation.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurCorrespondanceLivretScolaire, RS_Service,
              "Service non autorisé dans la correspondance livret scolaire")
TAV_RESSOURCE(VerificateurCorrespondanceLivretScolaire, RS_Eleve,
              "Eleve et service incompatible dans la correspondance livret scolaire ")
TAV_RESSOURCE(VerificateurCorrespondanceLivretScolaire, RS_Rattachement,
              "Service de rattachement dans la correspondance livret scolaire ")
TAV_RESSOURCE(VerificateurCorrespondanceLivretScolaire, RS_MetaMatiere,
              "Métamatière non présente dans le livret scolaire pour le genre enseignement")

namespace {

const TypeCorrespondanceLivretScolaire *CorrespondanceLue(const TVerificationArticleVuz &ACheck,
                                                          uint32_t ANumero) {
    // May answer null when the row no longer exists; each Tester below checks this before reading
    // a field.
    return ACheck.BaseViVur()->XiCorrespondanceLivretScolaire->Get(ANumero);
}

// Takes the resource, not a ready text, so the message is loaded only once an error is certain.
void ErreurCorrespondance(TVerificationArticle &ACheck, TPtr<IErreur> &AErreur,
                          const TChaineRessource &ATexte, uint32_t ANumero) {
    ACheck.GenerationErreurStandard(AErreur, TexteVerificateur(ATexte), ANumero);
}

} // namespace

// All three references are marked TAV_SUPPR, as a correspondence means nothing without its pupil,
// its service or its metamatière.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCorrespondanceLivretScolaire,
                                       TAV_SUPPR("NumeroMetaMatiere"), TAV_SUPPR("NumeroService"),
                                       TAV_SUPPR("NumeroEleve"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCorrespondanceLivretScolaire)
void TVerificateurCorrespondanceLivretScolaire::AjouterVerificateurs() {
    // Declares the references first; without this call the override would drop them and leave only
    // the four checks below.
    TVerificateurCorrespondanceLivretScolaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurServiceCorrespondanceLivretScolaire>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurEleveCorrespondanceLivretScolaire>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurNonRattachementCorrespondanceLivretScolaire>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurMetaMatiereCorrespondanceLivretScolaire>());
}

// Accepts only a whole service of genre GS_Matiere. A missing service, a part of a service and any
// other genre give the same error, and CorrigerArticleNumero then tells these cases apart.
void TVerificateurServiceCorrespondanceLivretScolaire::Tester(TPtr<IErreur> &AErreur,
                                                              uint32_t ANumero,
                                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCorrespondanceLivretScolaire *c = CorrespondanceLue(*this, ANumero);
    if (!c) return;
    const TypeService *s = BaseViVur()->XiService->Get(c->NumeroService);
    if (!s || s->EstServicePartie() || s->GenreService != GS_Matiere)
        ErreurCorrespondance(*this, AErreur, VerificateurCorrespondanceLivretScolaire_RS_Service,
                             ANumero);
}

// Changes NumeroService in the record it is given. The service and its father are read before the
// field is overwritten, since both branches start from the old number.
bool TVerificateurServiceCorrespondanceLivretScolaire::CorrigerArticleNumero(void *ARecord,
                                                                             uint32_t) {
    auto &c = *static_cast<TypeCorrespondanceLivretScolaire *>(ARecord);
    const TXiService &services = *BaseViVur()->XiService;
    const TypeService *s = services.Get(c.NumeroService);
    const uint32_t pere = services.NumeroServicePere(c.NumeroService);
    if (s && s->EstServicePartie()) {
        // The head of the family: the father when it is a top service (it names itself),
        // else the father's father. One step each, so a damaged cycle cannot loop.
        const TypeService *p = services.Get(pere);
        // Part 30 with father 20: if 20 names itself as father, the row moves to 20; if the father
        // of 20 is 10, it moves to 10. When the father's row is missing, its number is kept as it
        // is.
        c.NumeroService =
            !p || p->IdentServicePere == p->Ident ? pere : services.NumeroServicePere(pere);
    } else {
        // A service that is not a part, such as one refused for its genre, moves up a single step
        // to its direct father.
        c.NumeroService = pere;
    }
    // Answers true whatever number was found; the new service is not tested again here.
    return true;
}

void TVerificateurEleveCorrespondanceLivretScolaire::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCorrespondanceLivretScolaire *c = CorrespondanceLue(*this, ANumero);
    if (!c) return;
    const TBaseViVur &base = *BaseViVur();
    // The period runs from the first to the last date of the school year. Pupil and service
    // numbers are passed on unchecked, so a lost one is left for the query to judge.
    if (!base.RequetesServiceNotation->EleveSuitService(c->NumeroEleve, c->NumeroService, 0,
                                                        base.ParametresAnnee->GetPremiereDate(),
                                                        base.ParametresAnnee->GetDerniereDate()))
        ErreurCorrespondance(*this, AErreur, VerificateurCorrespondanceLivretScolaire_RS_Eleve,
                             ANumero);
}

// Refuses a service attached to another one. A service with no row passes here, because the
// service check already reports it.
void TVerificateurNonRattachementCorrespondanceLivretScolaire::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCorrespondanceLivretScolaire *c = CorrespondanceLue(*this, ANumero);
    if (!c) return;
    const TXiService &services = *BaseViVur()->XiService;
    const TypeService *s = services.Get(c->NumeroService);
    if (!s) return;
    bool rattache = false;
    // A service without a class of its own is judged by its sons, and its own attachment is not
    // looked at.
    if (s->NumeroClasse == 0) {
        // One attached son is enough: attachments 0, 7, 0 give true. After the first hit, || skips
        // the remaining lookups. A service without sons passes.
        for (const uint32_t fils : services.ServicesFils(c->NumeroService))
            rattache = rattache || services.NumeroServiceRattachement(fils) != 0;
    } else {
        rattache = services.NumeroServiceRattachement(c->NumeroService) != 0;
    }
    if (rattache)
        ErreurCorrespondance(*this, AErreur,
                             VerificateurCorrespondanceLivretScolaire_RS_Rattachement, ANumero);
}

// Looks for a teaching that matches the pupil's filière, the metamatière and the genre of teaching
// together.
void TVerificateurMetaMatiereCorrespondanceLivretScolaire::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeCorrespondanceLivretScolaire *c = CorrespondanceLue(*this, ANumero);
    if (!c) return;
    const TBaseViVur &base = *BaseViVur();
    const TypeEleve *e = base.XiEleve->Get(c->NumeroEleve);
    // The filière comes from the pupil, so nothing can be tested without one; the NumeroEleve
    // reference covers that case.
    if (!e) return;
    // 0 means that no teaching was found for the three values. The same metamatière can therefore
    // pass for one pupil and fail for another in a different filière.
    if (base.XiEnseignementLivretScolaire->NumeroEnseignement(
            e->NumeroFiliere, c->NumeroMetaMatiere, c->GenreEnseignement) == 0)
        ErreurCorrespondance(*this, AErreur,
                             VerificateurCorrespondanceLivretScolaire_RS_MetaMatiere, ANumero);
}
