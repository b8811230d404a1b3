#pragma once

#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/Resultat.h"

#include <QList>

// A serialisable list of results: the count (Integer), then each result as an object.
class TListeMessagesParDestinataire : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable)
public:
    explicit TListeMessagesParDestinataire(bool AAutoLiberer = true)
        : TObjetSerialisable(AAutoLiberer) {}
    void Destroy() override;

    QList<TPtr<IResultat>> &Elements() { return FElements; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    // The count is bounded by what the stream holds; an element that is not a result is
    // kept empty, in its place.
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QList<TPtr<IResultat>> FElements;
};
