/*
 * Checks the rooms: their references, the blanks around their names, and the number of occurrences
 * of those that group other rooms. The reference correctors are declared first, then the name
 * check and the occurrence check. The name check keeps nothing between calls: its correction
 * computes the trimmed name again and acts through the room service. The occurrence check instead
 * stores the minimum it found, which CorrigerArticle writes into the record, so the test must have
 * run on that same room just before.
 */
#include "verify/classes/VerificateurSalle.h"

#include "verify/contrats/ServiceSalle.h"
#include "verify/tables/CorrectionNomTronque.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurSalle, RS_Salle, "La salle numéro ")
TAV_RESSOURCE(VerificateurSalle, RS_ExisteDeja, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurSalle, RS_NomSalle, "Le nom de la salle numéro ")
TAV_RESSOURCE(VerificateurSalle, RS_Espaces, " contient des espaces")
TAV_RESSOURCE(VerificateurSalle, RS_Correction, "Correction Nom pour la salle numéro ")
TAV_RESSOURCE(VerificateurSalle, RS_Suppression, "Suppression de la Salle numéro ")
TAV_RESSOURCE(VerificateurSalle, RS_SansNomLibre, "Aucun nom libre pour corriger la salle numéro ")
TAV_RESSOURCE(VerificateurSalle, RS_Occurences,
              "Nombre d'occurences de salle inférieur au nombre de salles attachées  ")

void TVerificateurSalle_Base::AjouterVerificateurs() {
    // The cast is unchecked and the result is dereferenced at once, so the verifier must already
    // be attached to a TBaseViVur when its correctors are declared.
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QStringLiteral("NumeroSite"),
                                                               base.XiSite->NumeroSitePrincipal()));
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroCoordonnees")});
}

TAV_INITIALISER_VERIFICATEUR(TVerificateurSalle)

void TVerificateurSalle::AjouterVerificateurs() {
    TVerificateurSalle_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurClesUniquesSansTrimDeSalle>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurOccurenceVsRelations>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationSalles, TAV_SUPPR("NumeroGroupe"),
                                  TAV_SUPPR("NumeroSalle"))

void TVerificateurClesUniquesSansTrimDeSalle::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiSalle &salles = *BaseViVur()->XiSalle;
    const TypeSalle *s = salles.Get(ANumero);
    if (!s) return;
    const QString nom = SansBlancsAutour(s->Nom);
    // A name that trimming leaves unchanged is correct, even if another room bears it: duplicates
    // as such are not looked for here.
    if (nom == s->Nom) return;
    const QString n = QString::number(ANumero);
    // The lookup only chooses the wording. For room 7 named " A12 ", the text says that it already
    // exists without blanks if "A12" is found, otherwise that its name contains blanks; the
    // correction is the same.
    GenerationErreurStandard(AErreur,
                             salles.NumeroSalleDeNom(nom) != 0
                                 ? TexteVerificateur(VerificateurSalle_RS_Salle) + n +
                                       TexteVerificateur(VerificateurSalle_RS_ExisteDeja)
                                 : TexteVerificateur(VerificateurSalle_RS_NomSalle) + n +
                                       TexteVerificateur(VerificateurSalle_RS_Espaces),
                             ANumero);
}

// Supplies CorrigerNomTronque with three actions, to delete the room, find a free name and write
// it, along with the text for each outcome; the choice between them is made there. The actions
// capture local variables by reference, so they must not be kept beyond this call.
void TVerificateurClesUniquesSansTrimDeSalle::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiSalle &salles = *base.XiSalle;
    const TypeSalle *s = salles.Get(ANumero);
    if (!s) return;
    const TPtr<IServiceSalle> service =
        ServiceDeCorrection<IServiceSalle>(base, QStringLiteral("IServiceSalle"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const QString nom = SansBlancsAutour(s->Nom);
    CorrigerNomTronque(AErreur, AOptions, ANumero,
                       {[&] { service->Supprimer(ANumero); },
                        [&] {
                            // A candidate is taken when the lookup returns a room number. If "A12"
                            // is taken and "A12_1" is not, "A12_1" is the name written.
                            return NomLibreApresTrim(nom, [&](const QString &ACandidat) {
                                return salles.NumeroSalleDeNom(ACandidat) != 0;
                            });
                        },
                        [&](const QString &ALibre) { service->ModifierNom(ANumero, ALibre); },
                        TexteVerificateur(VerificateurSalle_RS_Suppression),
                        TexteVerificateur(VerificateurSalle_RS_SansNomLibre),
                        TexteVerificateur(VerificateurSalle_RS_Correction)});
}

// Only a shortage is reported; a room with more occurrences than its minimum is left as it is.
void TVerificateurOccurenceVsRelations::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeSalle *s = base.XiSalle->Get(ANumero);
    if (!s) return;
    // Only the direct members count: a sub-group stands for its own occurrences.
    int32_t minimum = 0;
    // Two rooms with 1 occurrence each and a sub-group with 3 give 5. The sub-group's stored count
    // is used, so raising that count also raises the minimum of the groups holding it.
    for (const uint32_t r : base.XiRelationSalles->RelationsDuGroupe(ANumero))
        if (const TypeRelationSalles *lien = base.XiRelationSalles->Get(r))
            minimum += base.XiSalle->GetNombreDOccurences(lien->NumeroSalle);
    // Only a sum of 1 is lifted, to 2; 0 stays 0 for a room with nothing attached, and 5 stays 5.
    FNbOccurencesMin = minimum == 1 ? 2 : minimum;
    if (s->NombreDOccurences < FNbOccurencesMin)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurSalle_RS_Occurences) + QString::number(ANumero),
            ANumero);
}

// ARecord must be the TypeSalle record of the room last tested; with another one, the minimum of
// the wrong room would be written.
void TVerificateurOccurenceVsRelations::CorrigerArticle(void *ARecord) {
    static_cast<TypeSalle *>(ARecord)->NombreDOccurences = FNbOccurencesMin;
}
