/*
 * Tests the rows of the forecast-teacher table and repairs or deletes the faulty ones. A row is a
 * father when its NumeroAlignementMatiere is 0 and a son otherwise, and that split decides which
 * tests look at it. The father tests share one walk over the relation table, which gives the
 * descendants and tells whether a row was met twice. The two duration tests leave the expected
 * duration in FDuree, so Corriger has to run on the same object after Tester, for the same row.
 * Corrections go through a service taken from the base, and without it the row stays as it is.
 */
#include "verify/previsionnel/VerificateurProfesseurPrevisionnel.h"

#include "verify/contrats/ServiceProfesseurPrevisionnelVerifie.h"
#include "verify/previsionnel/DureesPrevisionnelles.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"
#include "school/requetes/RequetesPrevisionnels.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <vector>

// The texts end with "numéro " because the row number is appended to them. RS_PereFantome and
// RS_PasDeFils describe the same condition, a father without descendants, as reported by two
// different checks.
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_PereFantome,
              "ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_PereEtFils,
              "ProfesseurPrevisionnel père et fils à la fois numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_Duree,
              "La durée ProfesseurPrevisionnel ne correspond pas à la durée de son "
              "CoursPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_CorrectionDuree,
              "Correction durée du ProfesseurPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_PasDeFils,
              "Pas de Fils pour le ProfesseurPrevisionnel père numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_DureePere,
              "La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses "
              "fils numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_CorrectionDureePere,
              "Correction durée du ProfesseurPrevisionnel père numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_Suppression,
              "Suppression du ProfesseurPrevisionnel numéro ")
TAV_RESSOURCE(VerificateurProfesseurPrevisionnel, RS_Doublon,
              "Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour "
              "l'alignement matière numéro ")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurProfesseurPrevisionnel,
                                       TAV_SUPPR("NumeroAlignementMatiere"),
                                       TAV_ZERO("NumeroProfSouhaite"),
                                       TAV_ZERO("NumeroProfPropose"), TAV_ZERO("NumeroDiscipline"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurProfesseurPrevisionnel)

void TVerificateurProfesseurPrevisionnel::AjouterVerificateurs() {
    // The base class registers its checks first, so those declared by the reference macro above
    // come before the article checks added below.
    TVerificateurProfesseurPrevisionnel_Base::AjouterVerificateurs();
    // The braced list deduces a single element type from its entries, so a new entry has to come
    // from NouvelleVerificationArticle like the others. The list lives until the loop ends, which
    // keeps the reference v valid.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurRegroupementDeProfesseurPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDureeDeProfesseurPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurRelationDeProfesseurPrevisionnelPere>(),
             NouvelleVerificationArticle<TVerificateurDureePereDeProfesseurPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurDoublonDeProfesseurPrevisionnel>(),
         })
        AjouterVerificationArticle(v);
}

// Walks the links with an explicit stack, so a long chain of fathers cannot exhaust the call
// stack. With links 10 to 11, 10 to 12 and 12 to 13, the walk from 10 gives Fils = {11, 12, 13},
// the father itself left out. When Cycle is set the walk has stopped early and Fils is partial, so
// callers must test Cycle before they use the set.
TDescendantsProfesseurPrevisionnel
DescendantsProfesseurPrevisionnel(const TXiProfesseurPrevisionnel &ALignes,
                                  const TXiRelationProfesseurPrevisionnel &ARelations,
                                  uint32_t APere) {
    TDescendantsProfesseurPrevisionnel r;
    std::vector<uint32_t> aVoir{APere};
    while (!aVoir.empty() && !r.Cycle) {
        const uint32_t pere = aVoir.back();
        aVoir.pop_back();
        for (const uint32_t n : ARelations.RelationsDuPere(pere)) {
            const uint32_t fils = ARelations.GetExistant(n).NumeroFils;
            // A link to a row that no longer exists is passed over. A father whose links all lead
            // to missing rows thus ends with an empty Fils, as if it had no link, and callers can
            // read the rows in Fils without testing for them again.
            if (!ALignes.Existe(fils)) continue;
            // Fils doubles as the mark of rows already seen. APere is compared apart because it is
            // not put in the set. A row reached by two paths counts as a cycle too: with 10 to 11,
            // 10 to 12, 11 to 13 and 12 to 13, the second arrival at 13 sets the flag. Since a row
            // is pushed once at most, the walk ends even on looping links.
            if (fils == APere || !r.Fils.Add(fils)) {
                r.Cycle = true;
                // This leaves the inner loop; the Cycle test in the while condition then ends the
                // outer one.
                break;
            }
            aVoir.push_back(fils);
        }
    }
    return r;
}

namespace {

// QString::number writes plain digits without group separators, so row 12345 reads "12345"
// whatever the user's locale.
QString TexteEtNumeroProfesseurPrevisionnel(const TChaineRessource &ATexte, uint32_t ANumero) {
    return TexteVerificateur(ATexte) + QString::number(ANumero);
}

// The missing alignment is the sole mark of a father: whether relations name the row plays no part
// here, which is how a father without sons can be detected at all.
bool EstPereProfesseurPrevisionnel(const TypeProfesseurPrevisionnel &ALigne) {
    return ALigne.NumeroAlignementMatiere == 0;
}

TDescendantsProfesseurPrevisionnel Descendants(const TBaseViVur &ABase, uint32_t APere) {
    return DescendantsProfesseurPrevisionnel(*ABase.XiProfesseurPrevisionnel,
                                             *ABase.XiRelationProfesseurPrevisionnel, APere);
}

// Callers must test the result. A null service also switches the retest off, since a row that
// could not be corrected would fail again in the same way.
TPtr<IServiceProfesseurPrevisionnelVerifie>
ServiceProfesseurPrevisionnel(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
                              TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceProfesseurPrevisionnelVerifie> service =
        ServiceDeCorrection<IServiceProfesseurPrevisionnelVerifie>(
            *AVerification.BaseViVur(), QStringLiteral("IServiceProfesseurPrevisionnelVerifie"),
            AErreur);
    if (!service) AOptions.SetReverifier(false);
    return service;
}

void SupprimerProfesseurPrevisionnel(TVerificationArticleVuz &AVerification,
                                     IServiceProfesseurPrevisionnelVerifie &AService,
                                     TPtr<IErreur> &AErreur, uint32_t ANumero,
                                     TOptionsVerificationArticle &AOptions) {
    // The flag is raised before the deletion, so it is set even if Supprimer leaves by an
    // exception.
    AOptions.SetArret(true);
    AService.Supprimer(ANumero);
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroProfesseurPrevisionnel(
        VerificateurProfesseurPrevisionnel_RS_Suppression, ANumero));
}

// The repair of a duration: the first correction sets it through the service and tests
// again, a later one deletes the row.
void CorrigerDureeProfesseurPrevisionnel(TVerificationArticleVuz &AVerification,
                                         TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &AOptions, TypeDuree ADuree,
                                         const TChaineRessource &ATexte) {
    AErreur = nullptr;
    const TPtr<IServiceProfesseurPrevisionnelVerifie> service =
        ServiceProfesseurPrevisionnel(AVerification, AErreur, AOptions);
    if (!service) return;
    // With NombreCorrections at 1 the duration is set; at 2, when the retest has found the row
    // still wrong, the row is deleted. Any count other than 1 deletes, so the counter must be up
    // to date before this is called.
    if (AOptions.NombreCorrections != 1) {
        SupprimerProfesseurPrevisionnel(AVerification, *service, AErreur, ANumero, AOptions);
        return;
    }
    service->InitialiserDuree(ANumero, ADuree);
    AErreur = AVerification.GenerationErreurStandard(
        TexteEtNumeroProfesseurPrevisionnel(ATexte, ANumero));
    // The retest is what leads to the second correction: without it a duration that did not hold
    // would go unnoticed.
    AOptions.SetReverifier(true);
}

} // namespace

// Shared by the grouping, father-relation and duplicate checks, which supply just their own
// Tester. There is no first attempt at a milder repair: the first correction already deletes the
// row.
void TVerificationSuppressionProfesseurPrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (const TPtr<IServiceProfesseurPrevisionnelVerifie> service =
            ServiceProfesseurPrevisionnel(*this, AErreur, AOptions))
        SupprimerProfesseurPrevisionnel(*this, *service, AErreur, ANumero, AOptions);
}

void TVerificateurRegroupementDeProfesseurPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeProfesseurPrevisionnel *l = base.XiProfesseurPrevisionnel->Get(ANumero);
    if (!l || !EstPereProfesseurPrevisionnel(*l)) return;
    const TDescendantsProfesseurPrevisionnel d = Descendants(base, ANumero);
    // The cycle must be tested before the empty set. A father 10 linked to itself stops at its
    // first link with Fils still empty, and would otherwise be reported as a phantom father.
    if (d.Cycle)
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroProfesseurPrevisionnel(
                                     VerificateurProfesseurPrevisionnel_RS_PereEtFils, ANumero),
                                 ANumero);
    else if (d.Fils.IsEmpty())
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroProfesseurPrevisionnel(
                                     VerificateurProfesseurPrevisionnel_RS_PereFantome, ANumero),
                                 ANumero);
}

void TVerificateurDureeDeProfesseurPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeProfesseurPrevisionnel *l = base.XiProfesseurPrevisionnel->Get(ANumero);
    // Fathers are left to their own duration check, because they have no alignment from which to
    // look up a course.
    if (!l || EstPereProfesseurPrevisionnel(*l)) return;
    // The expected duration is the total over the courses the query returns for the alignment. It
    // is stored before the comparison so that Corriger can write the very value the row was
    // compared with.
    FDuree = base.XiCoursPrevisionnel->DureeTotaleCours(
        base.RequetesPrevisionnels->CoursPrevisionnelDeAlignementMatiere(
            l->NumeroAlignementMatiere));
    if (!DureesPrevisionnellesEgales(l->Duree, FDuree))
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroProfesseurPrevisionnel(
                                     VerificateurProfesseurPrevisionnel_RS_Duree, ANumero),
                                 ANumero);
}

void TVerificateurDureeDeProfesseurPrevisionnel::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &AOptions) {
    CorrigerDureeProfesseurPrevisionnel(*this, AErreur, ANumero, AOptions, FDuree,
                                        VerificateurProfesseurPrevisionnel_RS_CorrectionDuree);
}

void TVerificateurRelationDeProfesseurPrevisionnelPere::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeProfesseurPrevisionnel *l = base.XiProfesseurPrevisionnel->Get(ANumero);
    if (!l || !EstPereProfesseurPrevisionnel(*l)) return;
    // A cycle is the grouping check's.
    const TDescendantsProfesseurPrevisionnel d = Descendants(base, ANumero);
    // A father without descendants fails both this test and the grouping test. If the grouping
    // check has already deleted the row, Get finds nothing above and this test stays silent.
    if (!d.Cycle && d.Fils.IsEmpty())
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroProfesseurPrevisionnel(
                                     VerificateurProfesseurPrevisionnel_RS_PasDeFils, ANumero),
                                 ANumero);
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The sum below adds to the field, so it must start from an empty duration for each row. With
    // sons of 60 and 90 a father expects 150; without the reset, the next father tested would
    // start at 150.
    FDuree = TypeDuree{};
    const TBaseViVur &base = *BaseViVur();
    const TypeProfesseurPrevisionnel *l = base.XiProfesseurPrevisionnel->Get(ANumero);
    if (!l || !EstPereProfesseurPrevisionnel(*l)) return;
    const TDescendantsProfesseurPrevisionnel d = Descendants(base, ANumero);
    // The descendants are incomplete after a cycle, so their total would be a false duration that
    // Corriger might then write.
    if (d.Cycle) return;
    for (const uint32_t f : d.Fils.Items())
        FDuree.Valeur += base.XiProfesseurPrevisionnel->GetExistant(f).Duree.Valeur;
    // The values are compared exactly here, whereas the sons' check goes through
    // DureesPrevisionnellesEgales. A father without descendants expects the empty total, so it is
    // reported here as well if it has a duration.
    if (l->Duree.Valeur != FDuree.Valeur)
        GenerationErreurStandard(AErreur,
                                 TexteEtNumeroProfesseurPrevisionnel(
                                     VerificateurProfesseurPrevisionnel_RS_DureePere, ANumero),
                                 ANumero);
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    CorrigerDureeProfesseurPrevisionnel(*this, AErreur, ANumero, AOptions, FDuree,
                                        VerificateurProfesseurPrevisionnel_RS_CorrectionDureePere);
}

void TVerificateurDoublonDeProfesseurPrevisionnel::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiProfesseurPrevisionnel &lignes = *BaseViVur()->XiProfesseurPrevisionnel;
    const TypeProfesseurPrevisionnel *l = lignes.Get(ANumero);
    // A wished teacher of 0 means none was entered, so several sons of one alignment may have 0
    // without being duplicates.
    if (!l || EstPereProfesseurPrevisionnel(*l) || l->NumeroProfSouhaite == 0) return;
    // The list includes the tested row itself, hence the comparison with ANumero. The test is
    // symmetric: if rows 5 and 8 both wish teacher 3, each is reported when tested, but once 5 has
    // been deleted 8 passes, so one of the pair remains.
    for (const uint32_t autre : lignes.ServicesDeAlignement(l->NumeroAlignementMatiere))
        if (const TypeProfesseurPrevisionnel *a = lignes.Get(autre);
            autre != ANumero && a && a->NumeroProfSouhaite == l->NumeroProfSouhaite) {
            GenerationErreurStandard(AErreur,
                                     TexteEtNumeroProfesseurPrevisionnel(
                                         VerificateurProfesseurPrevisionnel_RS_Doublon, ANumero),
                                     ANumero);
            // One match is enough; a third row with the same wish must not produce a second error
            // for ANumero.
            return;
        }
}
