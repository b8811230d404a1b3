#include "stored/eleves/NetJournalisationEchecCAS.h"

#include "data/net/NetBase.h"

namespace {

// Every field but the two the row does not keep.
template <class A, class B> void CopierChamps(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.GenreErreur = ADe.GenreErreur;
    AVers.IdentifiantCAS = ADe.IdentifiantCAS;
    AVers.ProfilUtilisateurCas = ADe.ProfilUtilisateurCas;
    AVers.MethodeValidationTicketCAS = ADe.MethodeValidationTicketCAS;
    AVers.NombreEchecs = ADe.NombreEchecs;
    AVers.DatePremierEchec = ADe.DatePremierEchec;
    AVers.DateDernierEchec = ADe.DateDernierEchec;
    AVers.DateResolution = ADe.DateResolution;
    AVers.CodeErreur = ADe.CodeErreur;
    AVers.MessageErreur = ADe.MessageErreur;
    AVers.CommentaireErreur = ADe.CommentaireErreur;
    AVers.NomCorrige = ADe.NomCorrige;
    AVers.PrenomCorrige = ADe.PrenomCorrige;
    AVers.DateNaissanceCorrigee = ADe.DateNaissanceCorrigee;
    AVers.CodePostalCorrige = ADe.CodePostalCorrige;
    AVers.Email = ADe.Email;
    AVers.Telephone = ADe.Telephone;
    AVers.InformationsSupplementaires = ADe.InformationsSupplementaires;
    AVers.EtatErreurCAS = ADe.EtatErreurCAS;
    AVers.GenresSignalementResolutionCAS = ADe.GenresSignalementResolutionCAS;
}

} // namespace

void TNetJournalisationEchecCASCP::ConvertirDepuisNet(TPtr<IErreur> &,
                                                      const TypeNetJournalisationEchecCASCP &ANet,
                                                      TypeJournalisationEchecCASCP &AArticle,
                                                      uint8_t) {
    CopierChamps(ANet, AArticle);
}

void TNetJournalisationEchecCASCP::ConvertirVersNet(TPtr<IErreur> &,
                                                    const TypeJournalisationEchecCASCP &AArticle,
                                                    TypeNetJournalisationEchecCASCP &ANet, uint8_t,
                                                    uint32_t) {
    CopierChamps(AArticle, ANet);
}

TNetXi *TInstanciateurJournalisationEchecCAS::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetJournalisationEchecCAS>(),
                               TXiJournalisationEchecCAS::ClassType(),
                               QStringLiteral("JOURNALISATIONECHECCAS"), TypeVersion{27, 0, 0, 0},
                               ATaille, AOption, false);
}
