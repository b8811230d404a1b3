/*
 * Finds the label of a resource by choosing the table that matches its genre and reading that
 * table's name field, and gives the name of a genre from the enumeration's type information.
 * Nothing is cached, so each call reflects the current records.
 */
#include "calc/traces/NomsAffichage.h"

#include "core/serialisation/InfoType.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

namespace {
// Treats a missing table like a missing record, so the callers have a single null test to make.
template <class X> const auto *Record(X *ATable, uint32_t ANumero) {
    return ATable ? ATable->Get(ANumero) : nullptr;
}
} // namespace

QString StrNomRessource(const TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        if (const auto *r = Record(ABase.XiProfesseur, ANumero)) return r->Nom;
        break;
    case TypeGenreRessource::Groupe:
        // Groups take their label from NomTav, and subjects below from Libelle, where the other
        // genres use Nom.
        if (const auto *r = Record(ABase.XiGroupe, ANumero)) return r->NomTav;
        break;
    case TypeGenreRessource::Classe:
        if (const auto *r = Record(ABase.XiClasse, ANumero)) return r->Nom;
        break;
    case TypeGenreRessource::PartieDivision:
        if (const auto *r = Record(ABase.XiPartieDeClasse, ANumero)) return r->Nom;
        break;
    case TypeGenreRessource::Salle:
        if (const auto *r = Record(ABase.XiSalle, ANumero)) return r->Nom;
        break;
    case TypeGenreRessource::Personnel:
        if (const auto *r = Record(ABase.XiPersonnel, ANumero)) return r->Nom;
        break;
    case TypeGenreRessource::Matiere:
        if (const auto *r = Record(ABase.XiMatiere, ANumero)) return r->Libelle;
        break;
    case TypeGenreRessource::Materiel:
        if (const auto *r = Record(ABase.XiMateriel, ANumero)) return r->Nom;
        break;
    default: break;
    }
    // Reached for a missing table, a missing record or a genre not handled above.
    return {};
}

QString StrNomGenreRessource(TypeGenreRessource AGenre) {
    // The enumeration value serves as the index into the names; value() gives an empty string when
    // it is out of range.
    return InfoType<TypeGenreRessource>()->NomsValeurs.value(qsizetype(AGenre));
}
