/*
 * Compares the resources two courses hold over a set of weeks and sorts the matches into two
 * containers owned by the caller. RessourcesPartagees pairs each relation of the first course with
 * each relation of the second, drops pairs without a common week, then asks Contient and
 * MemeClasseAutrement how the two resources relate. Those two only look up the part and group
 * component tables, and nothing here writes to a table.
 */
#include "school/requetes/RequetesRessourcesPartagees.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"

void TRequetesRessourcesPartagees::RessourcesPartagees(
    uint32_t ACours, uint32_t AAutre, TypeDomaine ADomaine,
    TDomaineParGenreRessourceEtNumero &APartagees,
    TypeEnsembleGenreRessourceEtNumero &AAutrement) const {
    if (ADomaine.EstVide()) return;
    const TCardinalDynArray autres = FRelations.RelationsDuCoursSurDomaine(AAutre, ADomaine);
    for (const uint32_t r : FRelations.RelationsDuCoursSurDomaine(ACours, ADomaine)) {
        const TypeRelationCoursRessource &a = FRelations.GetExistant(r);
        const TypeGenreRessourceEtNumero ra(a.GenreRessource, a.NumeroRessource);
        // Cutting the first relation to ADomaine is enough: the intersection with the second below
        // can then never leave it.
        const TypeDomaine da = a.DomaineRelation * ADomaine;
        for (const uint32_t o : autres) {
            const TypeRelationCoursRessource &b = FRelations.GetExistant(o);
            const TypeGenreRessourceEtNumero rb(b.GenreRessource, b.NumeroRessource);
            const TypeDomaine communes = da * b.DomaineRelation;
            if (communes.EstVide()) continue;
            // Containment is tried both ways, but the entry is ra, the first course's resource. A
            // class facing one of its own parts passes this test and the next, so it enters both
            // containers.
            if (ra == rb || Contient(ra, rb) || Contient(rb, ra))
                APartagees.AddDomaine(ra, communes);
            if (MemeClasseAutrement(ra, rb)) AAutrement.Add(ra);
        }
    }
}

bool TRequetesRessourcesPartagees::Contient(const TypeGenreRessourceEtNumero &AContenant,
                                            const TypeGenreRessourceEtNumero &AContenu) const {
    using G = TypeGenreRessource;
    if (AContenant.Genre == G::Classe)
        return AContenu.Genre == G::PartieDivision &&
               FParties.GetNumeroClasse(AContenu.Numero) == AContenant.Numero;
    if (AContenant.Genre != G::Groupe) return false;
    if (AContenu.Genre == G::Classe)
        return FComposantes.EstComposanteDuGroupe(AContenant.Numero, G::Classe, AContenu.Numero);
    if (AContenu.Genre != G::PartieDivision) return false;
    // A group holds a part listed as its component, or any part whose whole class is a component.
    return FComposantes.EstComposanteDuGroupe(AContenant.Numero, G::PartieDivision,
                                              AContenu.Numero) ||
           FComposantes.EstComposanteDuGroupe(AContenant.Numero, G::Classe,
                                              FParties.GetNumeroClasse(AContenu.Numero));
}

bool TRequetesRessourcesPartagees::MemeClasseAutrement(const TypeGenreRessourceEtNumero &A,
                                                       const TypeGenreRessourceEtNumero &B) const {
    using G = TypeGenreRessource;
    if (A.Genre == G::Classe) return Contient(A, B);
    return A.Genre == G::PartieDivision && B.Genre == G::Classe && Contient(B, A);
}
