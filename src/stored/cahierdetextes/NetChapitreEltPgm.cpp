/*
 * Converts chapters of programme elements between the stored record and the article, and registers
 * the CHAPITREELTPGM table. References are stored as identifiers and held in memory as numbers, so
 * each conversion looks them up in the base's tables and passes AErreurs along for failures. The
 * owner goes through ProprietaireChapitreEltPgm, because its table depends on the genre. Two
 * layouts can be read, but only the current one is written.
 */
#include "stored/cahierdetextes/NetChapitreEltPgm.h"

#include "stored/cahierdetextes/ProprietaireChapitreEltPgm.h"
#include "stored/socle/ChoixForme.h"

#include "school/cours/MetaMatiere.h"
#include "school/notation/Palier.h"

#include "data/net/NetBase.h"

namespace {

// Reads what both layouts hold under the same names. The owner and the sharing flag are left to
// the callers, since these are where the layouts differ.
template <class TNet>
void LireCommun(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeChapitreEltPgm &AArticle) {
    const TBaseViVur *b = AForme.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // With no base attached the translation receives a null table. The true argument marks the
    // reference as required.
    AArticle.NumeroMetaMatiere = TraduireIdentEnNumero(
        b ? b->XiMetaMatiere : nullptr, ANet.IdentMetaMatiere, true, &AForme, AErreurs);
    AArticle.NumeroPalier =
        TraduireIdentEnNumero(b ? b->XiPalier : nullptr, ANet.IdentPalier, true, &AForme, AErreurs);
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
}

} // namespace

void TNetChapitreEltPgm::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetChapitreEltPgm &ANet,
                                            TypeChapitreEltPgm &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The genre must be the one stored with the identifier, as it decides which table the
    // identifier belongs to.
    AArticle.NumeroProprietaire = ProprietaireChapitreEltPgm::Lire(
        *this, ANet.GenreProprietaire, ANet.IdentProprietaire, AErreurs);
    AArticle.Partage = ANet.Partage;
}

void TNetChapitreEltPgm::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeChapitreEltPgm &AArticle,
                                          TypeNetChapitreEltPgm &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.IdentMetaMatiere = TraduireNumeroEnIdent(b ? b->XiMetaMatiere : nullptr,
                                                  AArticle.NumeroMetaMatiere, true, this, AErreurs);
    ANet.IdentPalier = TraduireNumeroEnIdent(b ? b->XiPalier : nullptr, AArticle.NumeroPalier, true,
                                             this, AErreurs);
    ANet.GenreProprietaire = AArticle.GenreProprietaire;
    // Mirror of the reading: the genre selects the table in which the number is turned back into
    // an identifier.
    ANet.IdentProprietaire = ProprietaireChapitreEltPgm::Ecrire(
        *this, AArticle.GenreProprietaire, AArticle.NumeroProprietaire, AErreurs);
    ANet.Partage = AArticle.Partage;
}

void TNetChapitreEltPgmAvant27_0_2::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetChapitreEltPgmAvant27_0_2 &ANet,
                                                       TypeChapitreEltPgm &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The older layout has its own owner rule, so Lire cannot stand in for this call.
    AArticle.NumeroProprietaire = ProprietaireChapitreEltPgm::LireAvant27_0_2(
        *this, ANet.GenreProprietaire, ANet.IdentProprietaire, AErreurs);
    // The old record has no such field; setting it here keeps a value already in AArticle from
    // passing for a stored one.
    AArticle.Partage = false;
}

TNetXi *TInstanciateurChapitreEltPgm::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A base in 27.0.1 gets the older layout, one in 27.0.2 the current one. The empty TypeVersion
    // sets no minimum version for the table.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 2, 0}, ClasseNetXi<TNetChapitreEltPgmAvant27_0_2>()}},
                     ClasseNetXi<TNetChapitreEltPgm>()),
        TXiChapitreEltPgm::ClassType(), QStringLiteral("CHAPITREELTPGM"), TypeVersion{}, ATaille,
        AOption, false);
}
