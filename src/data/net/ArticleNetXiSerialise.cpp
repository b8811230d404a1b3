#include "data/net/ArticleNetXiSerialise.h"

#include "data/net/NetXi.h"

#include "data/tables/coeur/Article.h"

#include <algorithm>
#include <cstdlib>

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi *ANet, bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer), FNet(ANet) {
    const TDescriptionEnregistrement *d = ANet->DescriptionNet();
    const size_t alignement = size_t(std::max(d->Alignement, int32_t(alignof(std::max_align_t))));
    FArticle = std::aligned_alloc(alignement,
                                  (size_t(d->Taille) + alignement - 1) / alignement * alignement);
    d->Construire(FArticle);
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
    FNet->DescriptionNet()->Detruire(FArticle);
    std::free(FArticle);
}

TPtr<IErreur> TArticleNetXiSerialise::DepuisArticle(uint32_t ANumero) {
    const TXiClientServeur_ *table = FNet->Table();
    const void *article = table ? table->Contenu(ANumero) : nullptr;
    if (!article) throw Exception(FNet->MessageArticleInexistant());
    TPtr<IErreur> erreurs;
    FNet->ConvertirTamponVersNet(erreurs, article, 1, ANumero);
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
