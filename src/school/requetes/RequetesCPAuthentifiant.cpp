/*
 * Draws random passwords under the rules of the users base and gives access to its users table.
 * BaseUtilisateursAssignee is the single test of whether that table can be reached;
 * TableUtilisateurs turns its null answer into an exception. GenererMotDePasse needs no table,
 * only the rules, and works without them.
 */
#include "school/requetes/RequetesCPAuthentifiant.h"

#include "core/crypto/ChiffrementSecrets.h"
#include "core/socle/Exceptions.h"
#include "school/tables/Codage.h"
#include "school/tables/ParametresSaisieMotsDePasse.h"
#include "school/tables/Utilisateur.h"

#include <algorithm>

using namespace Qt::StringLiterals;

IGestionBaseUtilisateurs *TRequetesCPAuthentifiant::BaseUtilisateursAssignee() const {
    IGestionBaseUtilisateurs *gestion = FGestionBaseUtilisateurs.get();
    return gestion && gestion->TableUtilisateurs() ? gestion : nullptr;
}

TXiUtilisateur &TRequetesCPAuthentifiant::TableUtilisateurs() const {
    IGestionBaseUtilisateurs *gestion = BaseUtilisateursAssignee();
    if (!gestion) throw Exception(u"Base utilisateurs non assignée"_s);
    return *gestion->TableUtilisateurs();
}

void TRequetesCPAuthentifiant::GenererMotDePasse(TypeMotDePasseChiffre &AMotDePasse,
                                                 int32_t ALongueur) const {
    int32_t longueur = ALongueur;
    TypeOptionsGenerationMotDePasse options;
    IParametresSaisieMotsDePasse *regles =
        FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->ParametresSaisieMotsDePasse()
                                 : nullptr;
    if (regles) {
        // The longer of the two wins: a minimum of 12 and a request for 10 give 12, a request for
        // 0 gives 12 too. Only when both are 0 does the length fall to 8.
        longueur = std::max(regles->GetTailleMinMotDePasse(), ALongueur);
        options = regles->GetOptionsGenerationMotDePasse();
    }
    if (longueur == 0) longueur = 8;

    TypesPwdChar obligatoires;
    if (options.Contient(OGMDP_AvecAuMoinsUneLettre)) obligatoires.Inclure(tcLet);
    if (options.Contient(OGMDP_AvecAuMoinsUnChiffre)) obligatoires.Inclure(tcNum);
    if (options.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) obligatoires.Inclure(tcSpe);
    // Asking for mixed case replaces the looser demand for any letter with one lowercase and one
    // uppercase demand.
    if (options.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
        obligatoires.Exclure(tcLet);
        obligatoires.Inclure(tcMin);
        obligatoires.Inclure(tcMaj);
    }
    const TypesPwdChar possibles =
        obligatoires.Contient(tcLet) ? TypesPwdChar{tcNum} : TypesPwdChar{tcNum, tcMin};

    QString clair = TCustomCodage::GetRandomString(longueur, true, possibles, obligatoires);
    AMotDePasse.Affecter(clair);
    // The clear text is wiped once AMotDePasse has received it.
    EffacerTexte(clair);
}
