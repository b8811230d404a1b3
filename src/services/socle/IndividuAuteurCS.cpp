/*
 * Carries an individual across a service call. In memory it is a genre with a row number, in the
 * stream a genre with an identifier, and the genre picks the table that converts one into the
 * other. The writer uses the base given at construction, the reader the one in its context.
 */
#include "services/socle/IndividuAuteurCS.h"

#include "services/socle/ContexteService.h"

#include "school/base/BaseViVur.h"

#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/TracerModule.h"

TAV_RESSOURCE(Type_IndividuAuteur_CS, RS_BaseNonScolaire,
              "Le contexte de lecture ne donne pas de base d'établissement")

namespace {

// Null without a base or when the association has no table for the genre; both callers then pass
// the value unconverted.
TXiClientServeur_ *TableDeGenre(TBaseViVur *ABase, TypeGenreIndividuAuteur AGenre) {
    return ABase ? ABase->Association().Table(AGenre) : nullptr;
}

} // namespace

TIndividuAuteurCS::TIndividuAuteurCS(bool AAutoLiberer) : TObjetSerialisable(AAutoLiberer) {}

// The base is kept as a plain pointer and used again when writing, so it must outlive the object's
// serialisation.
TIndividuAuteurCS::TIndividuAuteurCS(TBaseViVur *ABase, TypeGenreIndividuAuteur AGenre,
                                     uint32_t ANumero)
    : TObjetSerialisable(true), Genre(AGenre), Numero(ANumero), FBase(ABase) {}

TIndividuAuteurCS::TIndividuAuteurCS(TBaseViVur *ABase, const TypeIndividuAuteur &AIndividu)
    : TIndividuAuteurCS(ABase, AIndividu.Genre, AIndividu.Numero) {}

void TIndividuAuteurCS::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    // The genre goes first because the reader needs it to choose the table before it can interpret
    // the identifier.
    AFormateur->GetMethodesParametrees()->Write(&Genre, InfoType<TypeGenreIndividuAuteur>());
    const TXiClientServeur_ *table = TableDeGenre(FBase, Genre);
    AFormateur->WriteCardinal(table ? table->IdentDeNumeroObligatoire(Numero) : Numero);
}

void TIndividuAuteurCS::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    // Replaces any base the object had. A context without a base and one whose base is not a
    // school base both end in the exception below.
    FBase = dynamic_cast<TBaseViVur *>(BaseDuContexte(AFormateur));
    if (!FBase)
        throw Exception(ChargerChaineRessourceTraduite(Type_IndividuAuteur_CS_RS_BaseNonScolaire));
    AFormateur->GetMethodesParametrees()->Read(&Genre, InfoType<TypeGenreIndividuAuteur>());
    const uint32_t ident = AFormateur->ReadCardinal();
    const TXiClientServeur_ *table = TableDeGenre(FBase, Genre);
    // The number found is the one of the reading base, and may differ from the number the writer
    // held.
    Numero = table ? table->NumeroDeIdentObligatoire(ident) : ident;
}

// Keeps the order and any duplicates; each individual gets its own object bound to the same base.
TArrayIndividuAuteurCS IndividusAuteursCS(TBaseViVur *ABase,
                                          const QList<TypeIndividuAuteur> &AIndividus) {
    TArrayIndividuAuteurCS r;
    r.reserve(AIndividus.size());
    for (const TypeIndividuAuteur &i : AIndividus) r.append(Creer<TIndividuAuteurCS>(ABase, i));
    return r;
}

QList<TypeIndividuAuteur> IndividusAuteurs(const TArrayIndividuAuteurCS &AIndividus) {
    QList<TypeIndividuAuteur> r;
    r.reserve(AIndividus.size());
    // Only the genre and number are kept, so the base is lost. Each pointer must hold an object.
    for (const TPtr<TIndividuAuteurCS> &i : AIndividus) r.append(i->Individu());
    return r;
}

void DeclarerIndividuAuteurCS() {
    TracerModule(QStringLiteral("Initialisation du module Type_IndividuAuteur_CS."));
    TIndividuAuteurCS::DeclarerMetaInfoClasse();
}
