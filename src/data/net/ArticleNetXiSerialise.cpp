/*
 * Keeps its own copy of one stored record, allocated and freed through the table's description.
 * DepuisArticle fills it by converting a live article, Deserialiser by reading a formatter.
 */
#include "data/net/ArticleNetXiSerialise.h"

#include "data/net/NetXi.h"

#include "data/tables/coeur/Article.h"

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi *ANet, bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer), FNet(ANet), FArticle(ANet->DescriptionNet()->Allouer()) {}

TArticleNetXiSerialise::~TArticleNetXiSerialise() { FNet->DescriptionNet()->Liberer(FArticle); }

TPtr<IErreur> TArticleNetXiSerialise::DepuisArticle(uint32_t ANumero) {
    const TXiClientServeur_ *table = FNet->Table();
    const void *article = table ? table->Contenu(ANumero) : nullptr;
    // Thrown for a missing table as well as a missing article, before FArticle is touched.
    if (!article) throw Exception(FNet->MessageArticleInexistant());
    TPtr<IErreur> erreurs;
    FNet->ConvertirTamponVersNet(erreurs, article, 1, ANumero);
    // The converted record is in FNet's buffer, so it is copied out to stay independent of later
    // conversions.
    FNet->DescriptionNet()->Copier(FArticle, FNet->Tampon());
    return erreurs;
}

void TArticleNetXiSerialise::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    FNet->Serialisateur().Ecrire(AFormateur, FArticle);
}

void TArticleNetXiSerialise::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    FNet->DescriptionNet()->Vider(FArticle);
    FNet->Serialisateur().Lire(AFormateur, FArticle);
}
