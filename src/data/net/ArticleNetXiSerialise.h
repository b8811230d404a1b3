#pragma once

#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/Resultat.h"

#include <cstdint>

class TNetXi;

// One record of a given stored table in its stored layout (identifiers, not numbers), so
// that it outlives the article it was taken from; written and read whole (TFSTout)
// through the table's own record serialiser.
class TArticleNetXiSerialise : public TObjetSerialisable {
    TAV_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)
public:
    explicit TArticleNetXiSerialise(TNetXi *ANet, bool AAutoLiberer = true);
    ~TArticleNetXiSerialise() override;

    TNetXi *Net() const { return FNet.get(); }
    // The stored record, of the table's stored type.
    void *Article() const { return FArticle; }
    template <class TNet> TNet &ArticleNet() const { return *static_cast<TNet *>(FArticle); }
    // The stored form of the table's article ANumero, through the table's conversion; its
    // errors are returned (a reference that failed to translate is 0).
    TPtr<IErreur> DepuisArticle(uint32_t ANumero);

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    TPtr<TNetXi> FNet;
    void *FArticle;
};
