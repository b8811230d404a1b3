#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "core/serialisation/ObjetSerialisable.h"

#include <QList>

#include <cstdint>

class TBaseViVur;

// An individual given by its genre and its row number in that genre's table, as services
// pass it across a call: the genre (one byte), then the row's identifier (strict both ways).
// Read back in the school base the reading context gives ("BaseXi"). A genre without a table
// passes the number through.
class TIndividuAuteurCS : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TIndividuAuteurCS, TObjetSerialisable)
public:
    explicit TIndividuAuteurCS(bool AAutoLiberer = true);
    TIndividuAuteurCS(TBaseViVur *ABase, TypeGenreIndividuAuteur AGenre, uint32_t ANumero);
    TIndividuAuteurCS(TBaseViVur *ABase, const TypeIndividuAuteur &AIndividu);

    TBaseViVur *Base() const { return FBase; }
    TypeGenreIndividuAuteur Genre = GIA_Administratif;
    uint32_t Numero = 0;
    TypeIndividuAuteur Individu() const { return {Genre, Numero}; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    TBaseViVur *FBase = nullptr;
};

using TArrayIndividuAuteurCS = QList<TPtr<TIndividuAuteurCS>>;

TArrayIndividuAuteurCS IndividusAuteursCS(TBaseViVur *ABase,
                                          const QList<TypeIndividuAuteur> &AIndividus);
QList<TypeIndividuAuteur> IndividusAuteurs(const TArrayIndividuAuteurCS &AIndividus);

void DeclarerIndividuAuteurCS();
