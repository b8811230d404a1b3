#include "services/responsables/ServiceCoordonnees.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresContact.h"

#include "data/tables/coeur/ResultatsBase.h"
#include "data/tables/references/Referencement.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceCoordonnees::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoordonnees>();
    LierNumerosParNom(*info, {{"ANumeroCree", b.XiCoordonnees},
                              {"ANumeroCoordonnees", b.XiCoordonnees},
                              {"AAncienNumero", b.XiCoordonnees},
                              {"ANouveauNumero", b.XiCoordonnees},
                              {"ANumeroVille", b.XiVille},
                              {"ANumeroDepartement", b.XiDepartement},
                              {"ANumeroPays", b.XiPays},
                              {"ANumeroProvince", b.XiProvince},
                              {"ATableauCoordonnees.Elements", b.XiCoordonnees}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

TPtr<IResultat>
TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const QString &AAncienIndicatif,
                                                       const QString &ANouvelIndicatif,
                                                       TypeOptionOperationTableau AOption) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    const TCardinalDynArray lignes = table.TousLesNumeros();
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            VerifierArticleModifiable(&table, ANumero);
            TypeCoordonnees c = table.GetExistant(ANumero);
            if (c.TelephonePortable.Indicatif().compare(AAncienIndicatif, Qt::CaseInsensitive) != 0)
                return;
            c.TelephonePortable.SetIndicatif(ANouvelIndicatif);
            table.Modifier(ANumero, c);
        },
        lignes, AOption, CreerResultatModificationTableauPartielle(false), &table);
}

TPtr<IResultat>
TServiceCoordonnees::ModifierNumeroVilleTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                uint32_t ANumeroVille,
                                                TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { ModifierNumeroVille(ANumero, ANumeroVille); }, ATableauCoordonnees,
        AOption, CreerResultatModificationTableauPartielle(false), BaseViVur()->XiCoordonnees);
}

TPtr<IResultat>
TServiceCoordonnees::ModifierNumeroPaysTableau(std::span<const uint32_t> ATableauCoordonnees,
                                               uint32_t ANumeroPays,
                                               TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { ModifierNumeroPays(ANumero, ANumeroPays); }, ATableauCoordonnees,
        AOption, CreerResultatModificationTableauPartielle(false), BaseViVur()->XiCoordonnees);
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees &ACoordonnees, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiCoordonnees->Creer(ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees,
                                            TypeCoordonnees &ACoordonnees) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    VerifierArticleModifiable(&table, ANumeroCoordonnees);
    ACoordonnees.Ident = table.GetExistant(ANumeroCoordonnees).Ident;
    table.Modifier(ANumeroCoordonnees, ACoordonnees);
}

void TServiceCoordonnees::FaireSurChangement(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                             bool AAvecSuppression) {
    if (AAncienNumero == ANouveauNumero) return;
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    if (table.Existe(ANouveauNumero) && table.Referencements().EstReference(ANouveauNumero))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    if (AAvecSuppression && table.Existe(AAncienNumero)) Supprimer(AAncienNumero);
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    VerifierArticleSupprimable(&table, ANumeroCoordonnees);
    table.Supprimer(TCardinalDynArray{ANumeroCoordonnees});
}

// --- one field at a time ---

template <class F> void TServiceCoordonnees::Changer(uint32_t ANumeroCoordonnees, F AChanger) {
    TXiCoordonnees &table = *BaseViVur()->XiCoordonnees;
    VerifierArticleModifiable(&table, ANumeroCoordonnees);
    ModifierArticle(table, ANumeroCoordonnees, AChanger);
}

TypeTelephone TServiceCoordonnees::NormaliserTelephone(TypeGenreTelephone AGenre,
                                                       const TypeTelephone &ATelephone) const {
    TypeTelephone t(ATelephone.Indicatif().trimmed(), ATelephone.Numero().trimmed());
    if (t.Numero().isEmpty()) return TypeTelephone();
    if (AGenre != gtPortable) return t;
    const QString defaut = BaseViVur()->ParametresContact->GetIndicatifTelephonique();
    if (t.Indicatif().isEmpty()) t.SetIndicatif(defaut);
    return ForcerIndicatif(t, defaut);
}

#define TAV_DEFINIR_CHAMP(CHAMP, TYPE)                                                             \
    void TServiceCoordonnees::Modifier##CHAMP(uint32_t ANumeroCoordonnees, TYPE AValeur) {         \
        Changer(ANumeroCoordonnees, [&](TypeCoordonnees &C) { C.CHAMP = AValeur; });               \
    }
TAV_DEFINIR_CHAMP(Adresse1, const QString &)
TAV_DEFINIR_CHAMP(Adresse2, const QString &)
TAV_DEFINIR_CHAMP(Adresse3, const QString &)
TAV_DEFINIR_CHAMP(Adresse4, const QString &)
TAV_DEFINIR_CHAMP(CodePostal, const QString &)
TAV_DEFINIR_CHAMP(NumeroVille, uint32_t)
TAV_DEFINIR_CHAMP(NumeroDepartement, uint32_t)
TAV_DEFINIR_CHAMP(NumeroPays, uint32_t)
TAV_DEFINIR_CHAMP(NumeroProvince, uint32_t)
TAV_DEFINIR_CHAMP(AdressePrivee, bool)
TAV_DEFINIR_CHAMP(SMSAutorise, bool)
TAV_DEFINIR_CHAMP(EmailAutorise, bool)
TAV_DEFINIR_CHAMP(CourrierPapierAutorise, bool)
TAV_DEFINIR_CHAMP(SiteInternet, const QString &)
#undef TAV_DEFINIR_CHAMP

void TServiceCoordonnees::ModifierTelephoneFixe(uint32_t ANumeroCoordonnees,
                                                const TypeTelephone &ATelephoneFixe) {
    const TypeTelephone t = NormaliserTelephone(gtFixe, ATelephoneFixe);
    Changer(ANumeroCoordonnees, [&](TypeCoordonnees &C) { C.TelephoneFixe = t; });
}

void TServiceCoordonnees::ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                                    const TypeTelephone &ATelephonePortable) {
    const TypeTelephone t = NormaliserTelephone(gtPortable, ATelephonePortable);
    Changer(ANumeroCoordonnees, [&](TypeCoordonnees &C) { C.TelephonePortable = t; });
}

void TServiceCoordonnees::ModifierAutreTelephone(uint32_t ANumeroCoordonnees,
                                                 const TypeTelephone &AAutreTelephone) {
    const TypeTelephone t = NormaliserTelephone(gtAutre, AAutreTelephone);
    Changer(ANumeroCoordonnees, [&](TypeCoordonnees &C) { C.AutreTelephone = t; });
}

void TServiceCoordonnees::ModifierEmail(uint32_t ANumeroCoordonnees, const QString &AEmail,
                                        bool ACorrDefautEmailAutorise) {
    Changer(ANumeroCoordonnees, [&](TypeCoordonnees &C) {
        if (ACorrDefautEmailAutorise) {
            if (C.Email.isEmpty())
                C.EmailAutorise = !AEmail.isEmpty();
            else if (AEmail.isEmpty())
                C.EmailAutorise = false;
        }
        C.Email = AEmail;
    });
}
