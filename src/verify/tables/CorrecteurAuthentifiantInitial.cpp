/*
 * Gives a person a new login when the old one is lost. The field's name decides the kind of login,
 * and Affecter, supplied by each derived class, asks for it. The outcome comes back in AErreur as
 * a success text, a refusal or the report of an absent service.
 */
#include "verify/tables/CorrecteurAuthentifiantInitial.h"

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <exception>

TAV_RESSOURCE(CorrecteurAuthentifiantInitial, RS_ModificationEffectuee,
              "Modification article effectuée")
TAV_RESSOURCE(CorrecteurAuthentifiantInitial, RS_ModificationImpossible,
              "Modification article impossible")

void TCorrecteurAuthentifiantInitial::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    AErreur = nullptr;
    TypeGenreAuthentifiant genre;
    if (NomChamp() == u"NumeroAuthentifiantENT")
        genre = GAut_ENT;
    else if (NomChamp() == u"NumeroAuthentifiant")
        genre = GAut_Dizudo;
    else
        return;
    try {
        TPtr<IErreur> absent;
        // False means only that the service is absent, and its report is passed on unchanged; a
        // refusal arrives as an exception instead.
        if (!Affecter(ANumero, genre, absent)) {
            AErreur = absent;
            return;
        }
        AErreur = ErreurCorrecteur(
            TexteVerificateur(CorrecteurAuthentifiantInitial_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(CorrecteurAuthentifiantInitial_RS_ModificationImpossible), ANumero);
    }
}
