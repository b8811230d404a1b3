#include "services/droits/ServicePrecisionDroit.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

void TServicePrecisionDroit::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *precisions = b.XiPrecisionDroit;
    const auto info = InfoServiceInvocableAuto<IServicePrecisionDroit>();
    const QList<TXiClientServeur_ *> pour{b.XiCopieGroupeUtilisateur, b.XiCopieUtilisateur,
                                          b.XiAutorisationProfesseur, b.XiProfesseur,
                                          b.XiAutorisationPersonnel,  b.XiPersonnel};
    const QList<TXiClientServeur_ *> sur{b.XiCours, b.XiSalle, b.XiMateriel};
    const auto methode = [&](const char *AMethode) {
        return info->GetMethodeDeNom(QString::fromLatin1(AMethode));
    };
    const auto numero = [&](const char *AMethode, const QString &AChemin, TXiClientServeur_ *T) {
        methode(AMethode)->AffecterSerialisateurParametre(AChemin,
                                                          ::Creer<TSerialisateurNumeroArticle>(T));
    };
    const auto couple = [&](const char *AMethode, const char *ANumero, const char *AGenre,
                            const QList<TXiClientServeur_ *> &ATables) {
        methode(AMethode)->AffecterSerialisateurParametre(
            QString::fromLatin1(ANumero), ::Creer<TSerialisateurNumeroEtGenreArticle>(ATables));
        methode(AMethode)->AjouterCouplage(QString::fromLatin1(ANumero),
                                           QString::fromLatin1(AGenre));
    };
    for (const char *m : {"Creer", "ModifierPour", "ModifierTableauPour"})
        couple(m, "APour.NumeroPour", "APour.Genre", pour);
    for (const char *m : {"Creer", "CreerTableauPour"})
        couple(m, "ASur.NumeroSur", "ASur.Genre", sur);
    numero("Creer", QStringLiteral("ANumeroCree"), precisions);
    const char *champsPour[] = {"GroupesUtilisateurs",      "Utilisateurs",
                                "AutorisationsProfesseurs", "Professeurs",
                                "AutorisationsPersonnels",  "Personnels"};
    for (const char *m : {"CreerTableauPour", "CreerTableauPourTableauSur"})
        for (int i = 0; i < 6; ++i)
            numero(m, QStringLiteral("ATableauPour.%1.Elements").arg(QLatin1String(champsPour[i])),
                   pour[i]);
    const char *champsSur[] = {"Cours", "Salles", "Materiels"};
    for (int i = 0; i < 3; ++i)
        numero("CreerTableauPourTableauSur",
               QStringLiteral("ATableauSur.%1.Elements").arg(QLatin1String(champsSur[i])), sur[i]);
    for (const char *m : {"ModifierPour", "Supprimer"})
        numero(m, QStringLiteral("ANumeroPrecisionDroit"), precisions);
    for (const char *m : {"ModifierTableauPour", "SupprimerTableau"})
        numero(m, QStringLiteral("ATableauArticles.Elements"), precisions);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServicePrecisionDroit::Creer(TypeGenrePrecisionDroit AGenre,
                                   const TypePrecisionDroitPour &APour,
                                   const TypePrecisionDroitSur &ASur, uint32_t &ANumeroCree) {
    TXiPrecisionDroit &precisions = *BaseViVur()->XiPrecisionDroit;
    TypePrecisionDroit p = precisions.Defaut();
    p.Genre = AGenre;
    p.Pour = APour;
    p.Sur = ASur;
    ANumeroCree = precisions.Creer(p);
}

void TServicePrecisionDroit::CreerTableauPour(TypeGenrePrecisionDroit AGenre,
                                              const TypeRecPrecisionsDroitPour &ATableauPour,
                                              const TypePrecisionDroitSur &ASur,
                                              TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatCreationTableauPartielle(false);
    for (const TypePrecisionDroitPour &pour : TypePrecisionDroitPourDynArray(ATableauPour)) {
        try {
            uint32_t cree = 0;
            Creer(AGenre, pour, ASur, cree);
            partiel->AjouterSucces(1);
        } catch (const EExceptionConfort &) {
        } catch (const Exception &e) {
            if (e.EstGraveNePasIgnorer()) throw;
            partiel->EnregistrerException(e, pour.NumeroPour, AOption);
        }
    }
    if (transaction) transaction->Valider();
}

void TServicePrecisionDroit::CreerTableauPourTableauSur(
    TypeGenrePrecisionDroit AGenre, const TypeRecPrecisionsDroitPour &ATableauPour,
    const TypeRecPrecisionsDroitSur &ATableauSur, TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatCreationTableauPartielle(false);
    for (const TypePrecisionDroitSur &sur : TypePrecisionDroitSurDynArray(ATableauSur)) {
        try {
            CreerTableauPour(AGenre, ATableauPour, sur, AOption);
            partiel->AjouterSucces(1);
        } catch (const Exception &e) {
            if (e.EstGraveNePasIgnorer()) throw;
            partiel->EnregistrerException(e, sur.NumeroSur, AOption);
        }
    }
    if (transaction) transaction->Valider();
}

void TServicePrecisionDroit::ModifierPour(uint32_t ANumeroPrecisionDroit,
                                          const TypePrecisionDroitPour &APour) {
    TXiPrecisionDroit &precisions = *BaseViVur()->XiPrecisionDroit;
    VerifierArticleModifiable(&precisions, ANumeroPrecisionDroit);
    ModifierArticle(precisions, ANumeroPrecisionDroit,
                    [&](TypePrecisionDroit &P) { P.Pour = APour; });
}

TPtr<IResultat>
TServicePrecisionDroit::ModifierTableauPour(std::span<const uint32_t> ATableauArticles,
                                            const TypePrecisionDroitPour &APour,
                                            TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { ModifierPour(ANumero, APour); }, ATableauArticles, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiPrecisionDroit);
}

void TServicePrecisionDroit::Supprimer(uint32_t ANumeroPrecisionDroit) {
    TXiPrecisionDroit &precisions = *BaseViVur()->XiPrecisionDroit;
    VerifierArticleSupprimable(&precisions, ANumeroPrecisionDroit);
    precisions.Supprimer({ANumeroPrecisionDroit});
}

TPtr<IResultat> TServicePrecisionDroit::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                         TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    const TPtr<IResultat> r = ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauArticles, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiPrecisionDroit);
    if (transaction) transaction->Valider();
    return r;
}
