/*
 * Sets up the table of web users' connection days and looks up the rows of one user. The
 * constructor creates the indexes, the reference declaration ties each user number to the table
 * its space designates, and the lookup reads the unique index by its first two fields.
 */
#include "school/communication/StatsUtilisateurInternet.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base(TXiEleve &,
                                                                   TXiInspecteurPedagogique &,
                                                                   TXiMaitreDeStage &,
                                                                   TXiPersonnel &, TXiProfesseur &,
                                                                   TXiResponsable &)
    : TXiClientServeur(u"TXiStatsUtilisateurInternet"_s) {
    FIndexEspaceUtilisateurRang =
        CreerIndex(true, {u"Espace"_s, u"NumeroUtilisateur"_s, u"RangUtilisateur"_s});
    FIndexEspace = CreerIndex(false, {u"Espace"_s});
    Referencements().ProposerIndex(*FIndexEspaceUtilisateurRang);
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Espace decides which table NumeroUtilisateur points into, so the same number under two
    // spaces means two different users.
    DeclarerReferencementParGenre(InfoType<TypeGenreEspace>(), false, {u"NumeroUtilisateur"_s},
                                  u"Espace"_s, false);
}

void TXiStatsUtilisateurInternet::StatsDeUtilisateur(TCardinalDynArray &AStats,
                                                     TypeGenreEspace AEspace,
                                                     uint32_t AUtilisateur) const {
    // The search compares only the first two index fields, so the zero rank left in the key
    // excludes nothing: ranks 0, 1 and 3 of a user all come back, in that order.
    TypeStatsUtilisateurInternet cle{};
    cle.Espace = AEspace;
    cle.NumeroUtilisateur = AUtilisateur;
    AStats = FIndexEspaceUtilisateurRang->NumerosDeCle(&cle, 2);
}
