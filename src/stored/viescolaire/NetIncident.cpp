/*
 * Converts incidents between the in-memory record and three stored layouts, chosen by the version
 * of the base. Every read starts with LireCommunInc for the fields the layouts share; the current
 * layout then adds its own fields, while the two older ones have them worked out by
 * CompleterAvant27Inc. Writing exists here for the current layout alone. When reading, a genre
 * must be in the record before its link is resolved, since the genre selects the table.
 */
#include "stored/viescolaire/NetIncident.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/viescolaire/LieuDossier.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetIncident, RS_IndividuAuteur, "IndividuAuteur")

namespace {

using TInc = TypeIncident;
// The only genres that lead to a row here; the reporter and both witnesses share this set.
constexpr TEnsembleGenresVuz KGenresIncident = GenresVuz(GIA_Personnel, GIA_Professeur);

// A template because the three layouts each have their own IdentRapporteur member.
template <class TNet>
const TReferenceGenreVuz<TInc, TNet> KRapporteurInc[] = {
    {&TInc::NumeroRapporteur, &TNet::IdentRapporteur, &GenreDeVuz<TInc, &TInc::GenreRapporteur>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresIncident, &NetIncident_RS_IndividuAuteur,
     false, false, true}};
// Kept apart from the reporter, as only the current layout has these two links.
const TReferenceGenreVuz<TInc, TypeNetIncident> KTemoinsInc[] = {
    {&TInc::NumeroIndividuVU, &TypeNetIncident::IdentIndividuVU,
     &GenreDeVuz<TInc, &TInc::GenreIndividuVU>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     KGenresIncident, &NetIncident_RS_IndividuAuteur, false, false, true},
    {&TInc::NumeroIndividuRA, &TypeNetIncident::IdentIndividuRA,
     &GenreDeVuz<TInc, &TInc::GenreIndividuRA>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     KGenresIncident, &NetIncident_RS_IndividuAuteur, false, false, true}};

// Holds only what all three layouts have and what needs no translation. The place and the
// reporter's number are missing because they go through other tables, and MessageEnvoye because
// the oldest layout lacks it.
template <class A, class B> void CopierChampsInc(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.DateHeure = ADe.DateHeure;
    AVers.Description = ADe.Description;
    AVers.Gravite = ADe.Gravite;
    AVers.Commentaire = ADe.Commentaire;
    AVers.GenreRapporteur = ADe.GenreRapporteur;
    AVers.PublicationWeb = ADe.PublicationWeb;
}

// Gives null when there is no base, so the callers need no test of their own before translating
// the place.
const TXiClientServeur_ *LieuxInc(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiLieuDossier : nullptr;
}

template <class TNet>
void LireCommunInc(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                   TInc &AArticle, uint8_t AFlag) {
    // Must come before the reporter's link is read: it sets GenreRapporteur, which the link's
    // accessor takes from the record.
    CopierChampsInc(AStocke, AArticle);
    // The false marks the place as optional, as in the link arrays of the other tables.
    AArticle.NumeroLieuDossier =
        TraduireIdentEnNumero(LieuxInc(ANet), AStocke.IdentLieuDossier, false, &ANet, AErreurs);
    LireReferencesGenreVuz(ANet, AErreurs, AStocke, AArticle, KRapporteurInc<TNet>);
    // Flag 0: read from the base file.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

// What the older layouts did not hold.
void CompleterAvant27Inc(const TBaseViVur *ABase, TInc &AArticle) {
    // Set to false even for a 26 row that holds a MessageEnvoye of its own.
    AArticle.MessageEnvoye = false;
    bool vu = false;
    if (AArticle.GenreRapporteur == GIA_Personnel && ABase && ABase->XiPersonnel)
        if (const TypePersonnel *p = ABase->XiPersonnel->Get(AArticle.NumeroRapporteur)) {
            // Without a table of functions the genre is FP_Aucune, and only the link to a user can
            // still count.
            const TypeGenreFonctionPersonnel genre =
                ABase->XiFonctionPersonnel
                    ? ABase->XiFonctionPersonnel->GenreDeFonction(p->NumeroFonction)
                    : FP_Aucune;
            // One of the three conditions is enough.
            vu = p->NumeroCopieUtilisateur != 0 || genre == FP_Direction || genre == FP_DirIzirorar;
        }
    // Staff member 12 with a NumeroCopieUtilisateur of 5 gives VU true, GIA_Personnel and 12. A
    // teacher, or a staff member who is not found, gives false, GIA_Administratif and 0.
    AArticle.VU = vu;
    AArticle.GenreIndividuVU = vu ? AArticle.GenreRapporteur : GIA_Administratif;
    AArticle.NumeroIndividuVU = vu ? AArticle.NumeroRapporteur : 0;
    AArticle.RA = false;
    AArticle.GenreIndividuRA = GIA_Administratif;
    AArticle.NumeroIndividuRA = 0;
}

} // namespace

void TNetIncident::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIncident &ANet,
                                      TypeIncident &AArticle, uint8_t AFlag) {
    LireCommunInc(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.MessageEnvoye = ANet.MessageEnvoye;
    AArticle.VU = ANet.VU;
    // This genre and GenreIndividuRA must be set before the last call, which uses them to find the
    // tables of the two people.
    AArticle.GenreIndividuVU = ANet.GenreIndividuVU;
    AArticle.RA = ANet.RA;
    AArticle.GenreIndividuRA = ANet.GenreIndividuRA;
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle, KTemoinsInc);
}

void TNetIncident::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIncident &AArticle,
                                    TypeNetIncident &ANet, uint8_t, uint32_t) {
    // Copies the reporter's genre but not the number, which is translated further down.
    CopierChampsInc(AArticle, ANet);
    ANet.IdentLieuDossier =
        TraduireNumeroEnIdent(LieuxInc(*this), AArticle.NumeroLieuDossier, false, this, AErreurs);
    ANet.MessageEnvoye = AArticle.MessageEnvoye;
    ANet.VU = AArticle.VU;
    ANet.GenreIndividuVU = AArticle.GenreIndividuVU;
    ANet.RA = AArticle.RA;
    ANet.GenreIndividuRA = AArticle.GenreIndividuRA;
    // The genres are read from AArticle, already complete, so the order of these two calls does
    // not matter.
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, KRapporteurInc<TypeNetIncident>);
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, KTemoinsInc);
}

void TNetIncidentAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetIncidentAvant27_0_0 &ANet,
                                                 TypeIncident &AArticle, uint8_t AFlag) {
    LireCommunInc(*this, AErreurs, ANet, AArticle, AFlag);
    // Comes second because it relies on the reporter's genre and translated number, and it looks
    // that person up in the staff table.
    CompleterAvant27Inc(BaseViVur(), AArticle);
}

void TNetIncidentAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetIncidentAvant26_0_0 &ANet,
                                                 TypeIncident &AArticle, uint8_t AFlag) {
    LireCommunInc(*this, AErreurs, ANet, AArticle, AFlag);
    // Same completion as for 26: the two layouts differ only by a flag that is not taken over.
    CompleterAvant27Inc(BaseViVur(), AArticle);
}

TNetXi *TInstanciateurIncident::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 gets the Avant26 class, one at 26 the Avant27 class, one at 27 the current
    // class. The minimum of 25 is fixed, with no list by product.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetIncidentAvant26_0_0>()},
                                             {{27}, ClasseNetXi<TNetIncidentAvant27_0_0>()}},
                                            ClasseNetXi<TNetIncident>()),
                               TXiIncident::ClassType(), QStringLiteral("INCIDENT"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
