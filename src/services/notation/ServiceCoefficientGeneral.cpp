/*
 * Creates, changes and deletes the general coefficient rows and publishes these operations to the
 * service's clients. Every value written here first passes one finiteness check, and creation also
 * redirects predefined grading periods to a common row. The simulation services create and update
 * their coefficients through this same code, so a change to the period rule or the value check
 * reaches them too. Array deletion repeats the single deletion, with an enclosing transaction only
 * when the option asks for one.
 */
#include "services/notation/ServiceCoefficientGeneral.h"

#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <cmath>
#include <optional>

TAV_RESSOURCE(ServiceVuz_CoefficientGeneral, RS_CoefficientIncorrect,
              "Le Coefficient général a une valeur incorrecte.")

namespace {

void VerifierCoefficient(TypeCoefficient ACoefficient) {
    // Refuses NaN and both infinities only: 0.0 and negative values pass, and the 0.0 rows made
    // when a class joins a simulation depend on that.
    if (!std::isfinite(ACoefficient))
        throw EErreurInvalidCoefficientGeneral(
            ChargerChaineRessourceTraduite(ServiceVuz_CoefficientGeneral_RS_CoefficientIncorrect));
}

} // namespace

void TServiceCoefficientGeneral::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *coefficients = base.XiCoefficientGeneral;
    const auto info = InfoServiceInvocableAuto<IServiceCoefficientGeneral>();
    // Modifier takes a whole record, so its parameter needs a serialiser built on the coefficient
    // table; the other methods take plain numbers and values.
    info->GetMethodeDeNom(QStringLiteral("Modifier"))
        ->AffecterSerialisateurParametre(QStringLiteral("ACoefficientGeneral"),
                                         ::Creer<TSerialisateurParametreArticle>(coefficients));
    // Methods and parameters are matched by their text, so renaming one in the interface means
    // changing the string here as well.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", coefficients);
    LierNumerosArticle(*info, {"Modifier", "ModifierValeurCoefficient", "Supprimer"},
                       "ANumeroCoefficientGeneral", coefficients);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauCoefficientGeneral.Elements",
                       coefficients);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroMatiere", base.XiMatiere);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroSimulation", base.XiSimulation);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroJeuCoefficient", base.XiJeuCoefficient);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroPeriodeNotation", base.XiPeriodeNotation);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCoefficientGeneral::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation,
                                       uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse,
                                       TypeCoefficient ACoefficient,
                                       uint32_t ANumeroPeriodeNotation, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    // The predefined periods share their coefficients, kept on the first trimester.
    const TXiPeriodeNotation &periodes = *base.XiPeriodeNotation;
    uint32_t periode = ANumeroPeriodeNotation;
    const uint32_t premier = periodes.GetPeriodeOfficielle(PremierTrimestre);
    // If the first trimester is row 2 and the predefined periods are rows 2, 3 and 4, a request
    // for 4 is stored under 2, while a period 9 outside that set stays 9. When no first trimester
    // is found (0), the requested period is kept as given.
    if (premier != 0 && periodes.PeriodesPredefinies().Contains(periode)) periode = premier;
    VerifierCoefficient(ACoefficient);
    TXiCoefficientGeneral &coefficients = *base.XiCoefficientGeneral;
    // Starting from the table's default record gives a defined value to fields not set below.
    TypeCoefficientGeneral c = coefficients.Defaut();
    c.NumeroMatiere = ANumeroMatiere;
    c.NumeroSimulation = ANumeroSimulation;
    c.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    c.NumeroClasse = ANumeroClasse;
    c.NumeroPeriodeNotation = periode;
    c.Coefficient = ACoefficient;
    ANumeroCree = coefficients.Creer(c);
}

void TServiceCoefficientGeneral::Modifier(uint32_t ANumeroCoefficientGeneral,
                                          TypeCoefficientGeneral &ACoefficientGeneral) {
    TXiCoefficientGeneral &coefficients = *BaseViVur()->XiCoefficientGeneral;
    coefficients.VerifierExistence(ANumeroCoefficientGeneral);
    // The stored Ident replaces whatever the caller sent, so a modification can't change the row's
    // identity. The record is passed by reference, so the caller's copy is altered too. The
    // existence check has to come first, since this line reads the row.
    ACoefficientGeneral.Ident = coefficients.GetExistant(ANumeroCoefficientGeneral).Ident;
    VerifierCoefficient(ACoefficientGeneral.Coefficient);
    coefficients.Modifier(ANumeroCoefficientGeneral, ACoefficientGeneral);
}

void TServiceCoefficientGeneral::ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral,
                                                           TypeCoefficient ACoefficient) {
    TXiCoefficientGeneral &coefficients = *BaseViVur()->XiCoefficientGeneral;
    coefficients.VerifierExistence(ANumeroCoefficientGeneral);
    VerifierCoefficient(ACoefficient);
    // Rewrites the stored row with only its value changed; subject, class, set, simulation and
    // period stay as they are.
    ModifierArticle(coefficients, ANumeroCoefficientGeneral,
                    [&](TypeCoefficientGeneral &C) { C.Coefficient = ACoefficient; });
}

void TServiceCoefficientGeneral::Supprimer(uint32_t ANumeroCoefficientGeneral) {
    TXiCoefficientGeneral &coefficients = *BaseViVur()->XiCoefficientGeneral;
    coefficients.VerifierExistence(ANumeroCoefficientGeneral);
    coefficients.Supprimer({ANumeroCoefficientGeneral});
}

TPtr<IResultat>
TServiceCoefficientGeneral::SupprimerTableau(std::span<const uint32_t> ATableauCoefficientGeneral,
                                             TypeOptionOperationTableau AOption) {
    // Left empty for the other options, in which case no transaction encloses the array. When it
    // is filled, an exception leaving ParcourirTableau skips Valider below.
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseViVur());
    TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t N) { Supprimer(N); }, ATableauCoefficientGeneral, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiCoefficientGeneral);
    if (transaction) transaction->Valider();
    return r;
}
