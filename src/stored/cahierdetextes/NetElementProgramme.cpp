/*
 * Converts programme elements between record and article, and registers the ELEMENTPROGRAMME table
 * from version 27. The chapter is translated through the base's chapter table, while the owner
 * goes through ProprietaireChapitreEltPgm, under the same rules as a chapter's owner. Both layouts
 * are read, but only the current one is written.
 */
#include "stored/cahierdetextes/NetElementProgramme.h"

#include "stored/cahierdetextes/ProprietaireChapitreEltPgm.h"
#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"

#include "data/net/NetBase.h"

namespace {

// The chapter, required, and the fields both layouts hold under the same names.
template <class TNet>
void LireCommun(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeElementProgramme &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    // A null table is passed when no base is attached.
    AArticle.NumeroChapitre =
        TraduireIdentEnNumero(AForme.BaseViVur() ? AForme.BaseViVur()->XiChapitreEltPgm : nullptr,
                              ANet.IdentChapitre, true, &AForme, AErreurs);
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
}

} // namespace

void TNetElementProgramme::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetElementProgramme &ANet,
                                              TypeElementProgramme &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // Kept out of LireCommun because the older layout resolves the owner by another rule.
    AArticle.NumeroProprietaire = ProprietaireChapitreEltPgm::Lire(
        *this, ANet.GenreProprietaire, ANet.IdentProprietaire, AErreurs);
    AArticle.Partage = ANet.Partage;
}

void TNetElementProgramme::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeElementProgramme &AArticle,
                                            TypeNetElementProgramme &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
    ANet.IdentChapitre =
        TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiChapitreEltPgm : nullptr,
                              AArticle.NumeroChapitre, true, this, AErreurs);
    ANet.GenreProprietaire = AArticle.GenreProprietaire;
    // Genre and number come from the same article, so the identifier is looked up in the table
    // that reading will use again.
    ANet.IdentProprietaire = ProprietaireChapitreEltPgm::Ecrire(
        *this, AArticle.GenreProprietaire, AArticle.NumeroProprietaire, AErreurs);
    ANet.Partage = AArticle.Partage;
}

void TNetElementProgrammeAvant27_0_2::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetElementProgrammeAvant27_0_2 &ANet,
    TypeElementProgramme &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroProprietaire = ProprietaireChapitreEltPgm::LireAvant27_0_2(
        *this, ANet.GenreProprietaire, ANet.IdentProprietaire, AErreurs);
    // The old record says nothing about sharing, so the article is set to not shared whatever it
    // held before.
    AArticle.Partage = false;
}

TNetXi *TInstanciateurElementProgramme::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // The older layout covers a narrow range: 27.0.0 and 27.0.1 reach the minimum of 27 but are
    // below 27.0.2. From 27.0.2 the current layout applies.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 2, 0}, ClasseNetXi<TNetElementProgrammeAvant27_0_2>()}},
                     ClasseNetXi<TNetElementProgramme>()),
        TXiElementProgramme::ClassType(), QStringLiteral("ELEMENTPROGRAMME"),
        TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
