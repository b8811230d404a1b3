#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesPersonnel.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

#include <cstdint>

// The author of what the internet pages publish (news items, events): a staff member or a
// teacher, through the table of its genre (required). Another genre stands for the staff
// member of the user connected to the base, with the genre error; below 27 the administration
// wrote as a staff member, nobody in particular, and so does another genre, with the error.

inline bool EstAuteurNommeVuz(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

inline QString RefusAuteurVuz() {
    TAV_RESSOURCE(AuteurPublicationVuz, RS_GenreIndividu, "IndividuAuteur")
    return TNetViVur::MessageGenreSansTable(
        ChargerChaineRessourceTraduite(AuteurPublicationVuz_RS_GenreIndividu));
}

// The staff member linked to the connected user; 0 when not exactly one.
inline uint32_t PersonnelConnecteVuz(const TNetViVur &ATable) {
    const TBaseViVur *b = ATable.BaseViVur();
    return b && b->RequetesPersonnel ? b->RequetesPersonnel->PersonnelConnecte() : 0;
}

template <class TNet, class T>
void LireAuteurPublicationVuz(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                              T &AArticle) {
    AArticle.GenreIndividu = ANet.GenreIndividu;
    if (EstAuteurNommeVuz(ANet.GenreIndividu)) {
        AArticle.NumeroIndividu =
            TraduireIdentEnNumero(ATable.TableDeGenre<TypeGenreIndividuAuteur>(ANet.GenreIndividu),
                                  ANet.IdentIndividu, true, &ATable, AErreurs);
        return;
    }
    AArticle.NumeroIndividu = PersonnelConnecteVuz(ATable);
    AjouterErreurDeserialisation(&ATable, AErreurs, RefusAuteurVuz());
}

template <class TNet, class T>
void LireAuteurPublicationAvant27Vuz(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                                     T &AArticle) {
    if (EstAuteurNommeVuz(ANet.GenreIndividu)) {
        LireAuteurPublicationVuz(ATable, AErreurs, ANet, AArticle);
        return;
    }
    AArticle.GenreIndividu = GIA_Personnel;
    AArticle.NumeroIndividu = 0;
    if (ANet.GenreIndividu != GIA_Administratif)
        AjouterErreurDeserialisation(&ATable, AErreurs, RefusAuteurVuz());
}

// The fallback author is a staff member: its identifier is the staff table's.
template <class T, class TNet>
void EcrireAuteurPublicationVuz(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const T &AArticle,
                                TNet &ANet) {
    ANet.GenreIndividu = AArticle.GenreIndividu;
    if (EstAuteurNommeVuz(AArticle.GenreIndividu)) {
        ANet.IdentIndividu = TraduireNumeroEnIdent(
            ATable.TableDeGenre<TypeGenreIndividuAuteur>(AArticle.GenreIndividu),
            AArticle.NumeroIndividu, true, &ATable, AErreurs);
        return;
    }
    const TBaseViVur *b = ATable.BaseViVur();
    ANet.IdentIndividu = TraduireNumeroEnIdent(
        b ? b->XiPersonnel : nullptr, PersonnelConnecteVuz(ATable), false, &ATable, AErreurs);
    AjouterErreurSerialisation(&ATable, AErreurs, RefusAuteurVuz());
}
