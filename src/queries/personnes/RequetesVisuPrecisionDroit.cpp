#include "queries/personnes/RequetesVisuPrecisionDroit.h"

#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuPrecisionDroit::StrBeneficiaires(TypeGenrePrecisionDroit AGenre,
                                                      TypeGenrePrecisionDroitSur AGenreSur,
                                                      uint32_t ASur,
                                                      TypeModeNomEtPrenom AMode) const {
    QStringList noms;
    for (const uint32_t n : FPrecisions.PrecisionsDeGenreSur(AGenre, AGenreSur, ASur)) {
        const TypePrecisionDroit *p = FPrecisions.Get(n);
        if (!p) continue;
        QString nom;
        switch (p->Pour.Genre) {
        case GPDP_Utilisateur:
            if (const TypeCopieUtilisateur *u = FUtilisateurs.Get(p->Pour.NumeroPour)) nom = u->Nom;
            break;
        case GPDP_Professeur: nom = FProfesseurs.StrNom(p->Pour.NumeroPour, AMode); break;
        case GPDP_Personnel: nom = FPersonnels.StrNom(p->Pour.NumeroPour, AMode); break;
        default: break;
        }
        if (!nom.isEmpty()) noms << nom;
    }
    return noms.join(u", "_s);
}
