/*
 * Turns a kind and a number into a display name or an extraction flag, each through a switch on
 * the kind. For names, pupils, guardians and staff go to their own display queries, subjects are
 * read straight from their table, and the remaining valid kinds are handed to the general resource
 * query. The list method calls the single-name method for each element, so both give a resource
 * the same text. The extraction test ignores the display queries and reads the flag in the table
 * rows.
 */
#include "queries/ressources/RequetesVisuRessourceEx.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

namespace {
// Serves the tables whose rows spell the flag EstExtrait; subject and room rows spell it
// EstExtraite, so EstExtrait below reads those two itself. A missing row gives false.
template <class X> bool Extrait(const X &ATable, uint32_t ANumero) {
    const auto *r = ATable.Get(ANumero);
    return r && r->EstExtrait;
}
} // namespace

QString TRequetesVisuRessourceEx::StrNomRessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                                    TypeModeNomEtPrenom AMode,
                                                    TypeChainePartieDeClasse APartie,
                                                    bool APourDorvane) const {
    switch (AGenre) {
    case EleveEx: return FVisuEleve.StrNom(ANumero, AMode);
    case ResponsableEx: return FVisuResponsable.StrNom(ANumero, AMode);
    case PersonnelEx: return FVisuPersonnel.StrNom(ANumero, AMode);
    case MatiereEx: {
        const TypeMatiere *m = FMatieres.Get(ANumero);
        return m ? m->Libelle : QString();
    }
    case ProfesseurEx:
    case GroupeEx:
    case ClasseEx:
    case PartieEx:
    case SalleEx:
    case PartitionEx:
    case MaterielEx: {
        // The cast below keeps the numeric value, so these seven kinds must have the same values
        // in both enumerations; renumbering one alone would look the number up under another kind.
        // Only ONG_PourDorvane is ever added here.
        TypeOptionsNomGroupe options;
        if (APourDorvane) options.Inclure(ONG_PourDorvane);
        return FVisuRessource.StrNomRessource(TypeGenreRessource(AGenre), ANumero, AMode, APartie,
                                              options);
    }
    default: return QString();
    }
}

QString TRequetesVisuRessourceEx::StrNomsRessourcesEx(std::span<const TypeRessourceEx> ARessources,
                                                      const QString &ASeparateur,
                                                      TypeModeNomEtPrenom AMode,
                                                      TypeChainePartieDeClasse APartie,
                                                      bool APourDorvane) const {
    return TDynArray::ChaineDesLibellesArticles(
        ARessources,
        [&](const TypeRessourceEx &R) {
            return StrNomRessourceEx(R.Genre, R.Numero, AMode, APartie, APourDorvane);
        },
        ASeparateur, true);
}

bool TRequetesVisuRessourceEx::EstExtrait(TypeGenreRessourceEx AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case ProfesseurEx: return Extrait(FProfesseurs, ANumero);
    case GroupeEx: return Extrait(FGroupes, ANumero);
    case ClasseEx: return Extrait(FClasses, ANumero);
    case EleveEx: return Extrait(FEleves, ANumero);
    case ResponsableEx: return Extrait(FResponsables, ANumero);
    case PersonnelEx: return Extrait(FPersonnels, ANumero);
    case MaterielEx: return Extrait(FMateriels, ANumero);
    case MatiereEx: {
        const TypeMatiere *m = FMatieres.Get(ANumero);
        return m && m->EstExtraite;
    }
    case PartieEx: {
        const TypePartieDeClasse *p = FParties.Get(ANumero);
        // The flag is the class's, so a part whose class row is missing counts as not extracted.
        return p && Extrait(FClasses, p->NumeroClasse);
    }
    case SalleEx: {
        const TypeSalle *s = FSalles.Get(ANumero);
        if (!s) return false;
        // A root of 0 or the room itself means the room's own flag decides. With room 12 and root
        // 5, only the flag of room 5 counts, and the answer is false if room 5 has no row.
        const uint32_t racine = FRelationsSalles.SalleRacine(ANumero);
        if (racine != 0 && racine != ANumero) {
            const TypeSalle *r = FSalles.Get(racine);
            return r && r->EstExtraite;
        }
        return s->EstExtraite;
    }
    // Partitions land here with the unlisted kinds, and the number is not looked up.
    default: return true;
    }
}
