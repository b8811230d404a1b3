/*
 * Shortens the weeks of a course and of its resource relations directly in their tables, noting
 * the earlier domains by row number, and writes them back on request or at destruction.
 */
#include "services/substituts/ModifCoursLocal.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <utility>

TModifCoursLocal::TModifCoursLocal(TBaseViVur &ABase) : FBaseXi(ABase) {}

TModifCoursLocal::~TModifCoursLocal() {
    try {
        ToutRetablir();
    } catch (...) {}
}

void TModifCoursLocal::IgnorerCours(uint32_t ANumeroCours, TypeDomaine ADomaine) {
    TXiRelationCoursRessource &relations = *FBaseXi.XiRelationCoursRessource;
    for (const uint32_t r : relations.RelationsDuCoursSurDomaine(ANumeroCours, ADomaine)) {
        TypeRelationCoursRessource rel = relations.GetExistant(r);
        // try_emplace leaves an existing entry alone: after one call takes out week 3 and another
        // week 4, the map still holds the domain with both.
        FAssocRelations.try_emplace(r, rel.DomaineRelation);
        rel.DomaineRelation = rel.DomaineRelation - ADomaine;
        relations.Modifier(r, rel);
    }
    TXiCours &cours = *FBaseXi.XiCours;
    TypeCours c = cours.GetExistant(ANumeroCours);
    FAssocCours.try_emplace(ANumeroCours, c.DomaineCours);
    c.DomaineCours = c.DomaineCours - ADomaine;
    cours.Modifier(ANumeroCours, c);
}

void TModifCoursLocal::ToutRetablir() {
    TXiCours &cours = *FBaseXi.XiCours;
    // The map is emptied before any row is written, so the destructor finds nothing left to do
    // after an explicit call.
    const auto lesCours = std::exchange(FAssocCours, {});
    for (const auto &[numero, domaine] : lesCours) {
        // A course deleted in the meantime is passed over, as GetExistant needs an existing row.
        if (!cours.Existe(numero)) continue;
        TypeCours c = cours.GetExistant(numero);
        c.DomaineCours = domaine;
        cours.Modifier(numero, c);
    }
    TXiRelationCoursRessource &relations = *FBaseXi.XiRelationCoursRessource;
    const auto lesRelations = std::exchange(FAssocRelations, {});
    for (const auto &[numero, domaine] : lesRelations) {
        if (!relations.Existe(numero)) continue;
        TypeRelationCoursRessource rel = relations.GetExistant(numero);
        rel.DomaineRelation = domaine;
        relations.Modifier(numero, rel);
    }
}
