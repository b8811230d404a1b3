/*
 * Creates, edits and deletes the reasons given for resource absences, all held in one table of the
 * base, XiMotifAbsenceRessource. The single-field edits go through ModifierMotif, which hands the
 * row read to a lambda and writes the whole row back, so fields the lambda leaves alone keep their
 * values. The two array operations pass the single-row methods to ParcourirTableau and so get the
 * same checks row by row. DefinirProxies ties number parameters to their tables by method and
 * parameter name, so a rename in the interface has to be repeated there.
 */
#include "services/absences/ServiceMotifAbsenceRessource.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServiceAbsenceRessource.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/AbsenceRessource.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <functional>

namespace {

// The row read, changed by AChangement and written back.
void ModifierMotif(TXiMotifAbsenceRessource &ATable, uint32_t ANumero,
                   const std::function<void(TypeMotifAbsenceRessource &)> &AChangement) {
    // The change is made on a local copy: if AChangement throws, Modifier is not reached and the
    // table keeps the old row.
    TypeMotifAbsenceRessource r = ATable.GetExistant(ANumero);
    AChangement(r);
    ATable.Modifier(ANumero, r);
}

} // namespace

void TServiceMotifAbsenceRessource::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceMotifAbsenceRessource>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"CreerSurModele", "Creer"}, "ANumeroCree", base.XiMotifAbsenceRessource);
    lier({"ModifierCouleurMotif", "ModifierStatutMotifDeGenre", "ModifierStatutDEP",
          "ModifierLibelle", "ModifierEtiquette", "Supprimer"},
         "ANumeroMotifAbsenceRessource", base.XiMotifAbsenceRessource);
    // ModifierEtiquette is bound twice, by its reason number above and by its label number here,
    // because its two parameters refer to different tables.
    lier({"ModifierEtiquette", "ModifierEtiquetteTableau"}, "ANumeroEtiquette",
         base.XiEtiquetteCours);
    // A span parameter is bound through its Elements, so the table applies to the numbers in the
    // array and not to the array itself.
    lier({"ModifierEtiquetteTableau", "SupprimerTableau"}, "ATableauMotifs.Elements",
         base.XiMotifAbsenceRessource);
    // The leading :: is needed: inside this class a plain Creer would find the member function of
    // that name and hide the free template.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceMotifAbsenceRessource::CreerSurModele(TypeMotifAbsenceRessource &AMotifAbsence,
                                                   uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiMotifAbsenceRessource->Creer(AMotifAbsence);
}

void TServiceMotifAbsenceRessource::Creer(TColor ACouleurMotif,
                                          const TypeTableauStatutsMotifs &AStatutMotif,
                                          const QString &ALibelle, uint32_t &ANumeroCree) {
    TXiMotifAbsenceRessource &table = *BaseViVur()->XiMotifAbsenceRessource;
    // Starting from the table's default row gives a value to the fields that this signature does
    // not carry, such as StatutDEP and NumeroEtiquette.
    TypeMotifAbsenceRessource r = table.Defaut();
    r.CouleurMotif = ACouleurMotif;
    // Copies as many statuses as AStatutMotif holds, so r.StatutMotif has to be at least as long.
    std::copy(std::begin(AStatutMotif), std::end(AStatutMotif), std::begin(r.StatutMotif));
    r.Libelle = ALibelle;
    ANumeroCree = table.Creer(r);
}

void TServiceMotifAbsenceRessource::ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource,
                                                         TColor ACouleurMotif) {
    ModifierMotif(*BaseViVur()->XiMotifAbsenceRessource, ANumeroMotifAbsenceRessource,
                  [&](TypeMotifAbsenceRessource &r) { r.CouleurMotif = ACouleurMotif; });
}

void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(
    uint32_t ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
    TypeStatutMotif AStatutMotif) {
    ModifierMotif(*BaseViVur()->XiMotifAbsenceRessource, ANumeroMotifAbsenceRessource,
                  [&](TypeMotifAbsenceRessource &r) {
                      // The status array is indexed by the kind of resource, so the enumerator
                      // values are positions in the stored row.
                      r.StatutMotif[int(AGenre)] = AStatutMotif;
                      // The spread goes one way. Setting Classe writes three entries, Classe,
                      // Groupe and PartieDivision; setting Groupe afterwards writes that one alone
                      // and may leave it different from the class.
                      if (AGenre == TypeGenreRessource::Classe) {
                          r.StatutMotif[int(TypeGenreRessource::Groupe)] = AStatutMotif;
                          r.StatutMotif[int(TypeGenreRessource::PartieDivision)] = AStatutMotif;
                      }
                  });
}

void TServiceMotifAbsenceRessource::ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource,
                                                      TypeStatutDEP AStatutDEP) {
    ModifierMotif(*BaseViVur()->XiMotifAbsenceRessource, ANumeroMotifAbsenceRessource,
                  [&](TypeMotifAbsenceRessource &r) { r.StatutDEP = AStatutDEP; });
}

void TServiceMotifAbsenceRessource::ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource,
                                                    const QString &ALibelle) {
    TXiMotifAbsenceRessource &table = *BaseViVur()->XiMotifAbsenceRessource;
    // Asked before the row is read and written, so a refusal by exception leaves the label as it
    // was.
    VerifierArticleModifiable(&table, ANumeroMotifAbsenceRessource);
    ModifierMotif(table, ANumeroMotifAbsenceRessource,
                  [&](TypeMotifAbsenceRessource &r) { r.Libelle = ALibelle; });
}

void TServiceMotifAbsenceRessource::ModifierEtiquette(uint32_t ANumeroMotifAbsenceRessource,
                                                      uint32_t ANumeroEtiquette) {
    TXiMotifAbsenceRessource &table = *BaseViVur()->XiMotifAbsenceRessource;
    // Existence is tested first, so that the question whether the row may change is put for a row
    // that is there.
    table.VerifierExistence(ANumeroMotifAbsenceRessource, false);
    VerifierArticleModifiable(&table, ANumeroMotifAbsenceRessource);
    ModifierMotif(table, ANumeroMotifAbsenceRessource,
                  [&](TypeMotifAbsenceRessource &r) { r.NumeroEtiquette = ANumeroEtiquette; });
}

TPtr<IResultat>
TServiceMotifAbsenceRessource::ModifierEtiquetteTableau(std::span<const uint32_t> ATableauMotifs,
                                                        uint32_t ANumeroEtiquette,
                                                        TypeOptionOperationTableau AOption) {
    // Each line goes through ModifierEtiquette with the same label number; AOption is handed to
    // ParcourirTableau, which receives the partial-modification result to fill.
    return ParcourirTableau(
        [&](uint32_t ALigne) { ModifierEtiquette(ALigne, ANumeroEtiquette); }, ATableauMotifs,
        AOption, CreerResultatOperationTableau<TResultatBaseModificationTableauPartielle>(false),
        BaseViVur()->XiMotifAbsenceRessource);
}

void TServiceMotifAbsenceRessource::Supprimer(uint32_t ANumeroMotifAbsenceRessource) {
    TBaseViVur &b = *BaseViVur();
    TXiMotifAbsenceRessource &table = *b.XiMotifAbsenceRessource;
    table.VerifierExistence(ANumeroMotifAbsenceRessource, false);
    // Both checks come before the transaction is opened, so a reason that may not be deleted is
    // refused before its absences are touched.
    VerifierArticleSupprimable(&table, ANumeroMotifAbsenceRessource);
    TGardeTransaction garde(OuvrirTransaction());
    // The list is taken before anything is deleted, while the absences still refer to the reason.
    const TCardinalDynArray absences =
        b.XiAbsenceRessource->AbsencesDeMotif(ANumeroMotifAbsenceRessource);
    // With no absence on the reason, the absence service is not even asked for.
    if (!absences.isEmpty())
        DonnerService<IServiceAbsenceRessource>(b)->SupprimerTableau(absences,
                                                                     OOT_ContinuerSiErreur);
    // The reason goes after its absences, since they refer to it; the reverse order would leave
    // them pointing to a deleted row.
    table.Supprimer({ANumeroMotifAbsenceRessource});
    garde.Valider();
}

TPtr<IResultat>
TServiceMotifAbsenceRessource::SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                                TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauMotifs, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiMotifAbsenceRessource);
}
