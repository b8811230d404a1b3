/*
 * Keeps violations and their links to courses in two tables of the school base, XiViolation and
 * XiRelationViolationCours. Before a link is written, CompleterPeres works out its parent-course
 * fields and checks its references. Changes and single deletions test that the number exists
 * before touching the row. Deleting a violation takes its links with it, links first and inside
 * one transaction, and emptying everything keeps the same order. DefinirProxies ties the record
 * and number parameters to the table they belong to, for the generic proxy that carries the calls.
 */
#include "services/professeurs/ServiceViolation.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceViolation::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceViolation>();
    // Methods and parameters are looked up by text, which the compiler does not check: a name
    // changed in IServiceViolation has to be changed in the strings below as well.
    const auto affecter = [&](const char *AMethode, const char *AParametre,
                              const auto &ASerialisateur) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre), ASerialisateur);
    };
    // Both tables are held through their common base type, so the same serialiser classes serve
    // either one, and giving a parameter the wrong table would still compile.
    TXiClientServeur_ *violations = base.XiViolation, *relations = base.XiRelationViolationCours;
    for (const char *m : {"CreerSurModele", "ModifierSurModele"})
        affecter(m, "AViolation", ::Creer<TSerialisateurParametreArticle>(violations));
    for (const char *m : {"CreerRelationCoursSurModele", "ModifierRelationCoursSurModele"})
        affecter(m, "ARelation", ::Creer<TSerialisateurParametreArticle>(relations));
    affecter("CreerSurModele", "ANumeroCree", ::Creer<TSerialisateurNumeroArticle>(violations));
    affecter("CreerRelationCoursSurModele", "ANumeroCree",
             ::Creer<TSerialisateurNumeroArticle>(relations));
    for (const char *m : {"ModifierSurModele", "Supprimer"})
        affecter(m, "ANumeroViolation", ::Creer<TSerialisateurNumeroArticle>(violations));
    for (const char *m : {"ModifierRelationCoursSurModele", "SupprimerRelationCours"})
        affecter(m, "ANumeroRelationViolationCours",
                 ::Creer<TSerialisateurNumeroArticle>(relations));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceViolation::CreerSurModele(TypeViolation &AViolation, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiViolation->Creer(AViolation);
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation &AViolation) {
    TXiViolation &violations = *BaseViVur()->XiViolation;
    // The existence test comes before the write, so an unknown number is caught before Modifier is
    // reached.
    violations.VerifierExistence(ANumeroViolation, false);
    violations.Modifier(ANumeroViolation, AViolation);
}

namespace {

// The parent of a course as the relations store it: a child's father, the course itself
// otherwise (the course table keeps 0 there, which the relations refuse).
uint32_t PereDuCours(const TXiCours &ACours, uint32_t ANumero) {
    TypeCours cours;
    ACours.LireExistant(ANumero, cours);
    // With course 12 a child of course 7 the result is 7; a child whose father is 0, or a course
    // 12 of another kind, gives 12. The result is therefore 0 only when ANumero itself is 0.
    return cours.Parente == CoursFils && cours.NumeroCoursPere != 0 ? cours.NumeroCoursPere
                                                                    : ANumero;
}

} // namespace

void TServiceViolation::CompleterPeres(TypeRelationViolationCours &ARelation) const {
    TBaseViVur &base = *BaseViVur();
    ARelation.FNumeroCoursPere = PereDuCours(*base.XiCours, ARelation.FNumeroCours);
    // With 0 here there is no second course to read: the lookup is skipped and
    // FNumeroPereDeCompliceEsclave keeps what the caller gave.
    if (ARelation.FContribution.FNumeroCompliceEsclave != 0)
        ARelation.FContribution.FNumeroPereDeCompliceEsclave =
            PereDuCours(*base.XiCours, ARelation.FContribution.FNumeroCompliceEsclave);
    // Checked once complete: the parent fields the caller gave are about to be replaced.
    base.XiRelationViolationCours->VerifierReferencesArticle(&ARelation);
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours &ARelation,
                                                    uint32_t &ANumeroCree) {
    // The work is done on a copy: if the completion or the creation throws, the caller's record is
    // unchanged. On success the completed copy, parent fields included, is handed back through
    // ARelation.
    TypeRelationViolationCours complete = ARelation;
    CompleterPeres(complete);
    ANumeroCree = BaseViVur()->XiRelationViolationCours->Creer(complete);
    ARelation = complete;
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours &ARelation) {
    TXiRelationViolationCours &relations = *BaseViVur()->XiRelationViolationCours;
    relations.VerifierExistence(ANumeroRelationViolationCours, false);
    // Same copy as in the creation, so the caller sees the recomputed parents only once the row
    // has been changed.
    TypeRelationViolationCours complete = ARelation;
    CompleterPeres(complete);
    relations.Modifier(ANumeroRelationViolationCours, complete);
    ARelation = complete;
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
    TXiRelationViolationCours &relations = *BaseViVur()->XiRelationViolationCours;
    relations.VerifierExistence(ANumeroRelationViolationCours, false);
    relations.Supprimer({ANumeroRelationViolationCours});
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
    TBaseViVur &base = *BaseViVur();
    base.XiViolation->VerifierExistence(ANumeroViolation, false);
    // Opened after the existence test and validated last: an exception in one of the deletions
    // leaves the method before Valider is reached.
    TGardeTransaction transaction(*BaseXi());
    // The links go while the violation they belong to still exists; the other order would leave
    // links to a row already gone.
    for (const uint32_t r : base.XiRelationViolationCours->RelationsDeViolation(ANumeroViolation))
        SupprimerRelationCours(r);
    base.XiViolation->Supprimer({ANumeroViolation});
    transaction.Valider();
}

void TServiceViolation::ToutSupprimer() {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(*BaseXi());
    // The numbers come from the table itself, so the links are deleted directly, without the
    // existence test of SupprimerRelationCours. Every link goes before the first violation.
    for (const uint32_t r : base.XiRelationViolationCours->TousLesNumeros())
        base.XiRelationViolationCours->Supprimer({r});
    for (const uint32_t v : base.XiViolation->TousLesNumeros()) base.XiViolation->Supprimer({v});
    transaction.Valider();
}
