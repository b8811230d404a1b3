/*
 * Supplies what the conversion of web users' connection days needs beyond plain copying, and
 * creates their stored table. The Genres entry ties the user's number to his ident, with the space
 * deciding which table is searched among the six spaces listed. The CopierConnexion overloads move
 * the twelve months between the two array types when CopierValeurs calls them.
 */
#include "stored/communication/NetStatsUtilisateurInternet.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

// Has to stand before Genres, whose entry takes the address of the resource declared here.
TAV_RESSOURCE(NetStatsUtilisateurInternet, RS_GenreEspace, "Espace")

const TReferenceGenreVuz<TypeStatsUtilisateurInternet, TypeNetStatsUtilisateurInternet>
    TDescriptionNetStatsUtilisateurInternet::Genres[1] = {
        {&TypeStatsUtilisateurInternet::NumeroUtilisateur,
         &TypeNetStatsUtilisateurInternet::IdentUtilisateur,
         &GenreDeVuz<TypeStatsUtilisateurInternet, &TypeStatsUtilisateurInternet::Espace>,
         &TableDeGenreVuz<TypeGenreEspace>,
         GenresVuz(Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                   Espace_Academie, Espace_Etablissement),
         &NetStatsUtilisateurInternet_RS_GenreEspace, true, false, false}};

// The argument types select the overload, which lets the CopierValeurs template make the same call
// in both directions.
void TDescriptionNetStatsUtilisateurInternet::CopierConnexion(const TypeTableauAnnuel &ADe,
                                                              TypeTableauFixeDeDomaineJour &AVers) {
    // Months run from 0 to 11 and keep their index: entry 11 goes to month 11. The bound must not
    // exceed the twelve entries of TypeTableauAnnuel, as operator[] does not check it.
    for (int32_t mois = 0; mois < 12; ++mois) AVers.SetValeur(mois, ADe[size_t(mois)]);
}

void TDescriptionNetStatsUtilisateurInternet::CopierConnexion(
    const TypeTableauFixeDeDomaineJour &ADe, TypeTableauAnnuel &AVers) {
    // Fills all twelve entries, so nothing that AVers held before remains.
    for (int32_t mois = 0; mois < 12; ++mois) AVers[size_t(mois)] = ADe.GetValeur(mois);
}

TNetXi *TInstanciateurStatsUtilisateurInternet::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // Both products named here start at 20, so a PKV_TAV base at 18 lacks this table.
    return ABase.CreerNetTable(ClasseNetXi<TNetStatsUtilisateurInternet>(),
                               TXiStatsUtilisateurInternet::ClassType(),
                               QStringLiteral("STATSUTILISATEURINTERNET"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
