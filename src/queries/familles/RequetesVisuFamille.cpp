/*
 * Names families and sub-families, lists the families of a kind, and converts between resource
 * kinds and family kinds. Names are read by number, and StrNomsSousFamilles first goes through an
 * element's relations to reach its sub-families. The two conversions are static and read no
 * record.
 */
#include "queries/familles/RequetesVisuFamille.h"

QString TRequetesVisuFamille::StrNomFamille(uint32_t AFamille) const {
    const TypeFamille *f = FFamilles.Get(AFamille);
    return f ? f->Nom : QString();
}

QString TRequetesVisuFamille::StrNomSousFamille(uint32_t ASousFamille) const {
    return FSousFamilles.NomSousFamille(ASousFamille);
}

QString TRequetesVisuFamille::StrNomsSousFamilles(uint32_t AElement, TypeGenreFamille AGenre,
                                                  uint32_t AFamille) const {
    QString r;
    for (uint32_t n : FRelations.RelationsDeElementDansFamille(AFamille, AElement, AGenre)) {
        const TypeRelationFamille *relation = FRelations.Get(n);
        // A relation without a record is passed over before the separator is written, so it leaves
        // no empty entry.
        if (!relation) continue;
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += FSousFamilles.NomSousFamille(relation->NumeroSousFamille);
    }
    return r;
}

bool TRequetesVisuFamille::ExisteSousFamillePourGenre(TypeGenreFamille AGenre) const {
    // With no sub-family at all the answer is known without walking the families.
    if (FSousFamilles.NombreArticles() == 0) return false;
    for (uint32_t f : FFamilles.FamillesDeGenre(AGenre))
        if (!FSousFamilles.SousFamillesDeFamille(f).isEmpty()) return true;
    return false;
}

// AListe is not cleared here, so the families are added to whatever the caller left in it. The
// object slot holds the number itself cast to an integer, not a pointer to free.
void TRequetesVisuFamille::RemplirFamillesDeGenre(TypeGenreFamille AGenre,
                                                  TListeChainesObjets &AListe) const {
    for (uint32_t f : FFamilles.FamillesDeGenre(AGenre))
        AListe.AddObject(StrNomFamille(f), intptr_t(f));
}

TypeGenreFamille TRequetesVisuFamille::GenreFamilleDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return FAM_Professeur;
    case TypeGenreRessource::Groupe: return FAM_Groupe;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: return FAM_Classe;
    case TypeGenreRessource::Salle: return FAM_Salle;
    case TypeGenreRessource::Personnel: return FAM_Personnel;
    case TypeGenreRessource::Materiel: return FAM_Materiel;
    default: return FAM_Aucun;
    }
}

// Not an exact inverse of GenreFamilleDeGenreRessource: PartieDivision becomes FAM_Classe and
// comes back as Classe. FAM_Aucun gives the same result as FAM_Professeur, so a caller that must
// tell them apart has to test the family kind first.
TypeGenreRessource TRequetesVisuFamille::GenreRessourceDeGenreFamille(TypeGenreFamille AGenre) {
    switch (AGenre) {
    case FAM_Classe: return TypeGenreRessource::Classe;
    case FAM_Groupe: return TypeGenreRessource::Groupe;
    case FAM_Salle: return TypeGenreRessource::Salle;
    case FAM_Personnel: return TypeGenreRessource::Personnel;
    case FAM_Materiel: return TypeGenreRessource::Materiel;
    default: return TypeGenreRessource::Professeur;
    }
}
