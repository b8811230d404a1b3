/*
 * Creates subjects and changes their code, label, colour or discipline in the subject table.
 * DefinirProxies ties the number parameters to their tables, then publishes the service twice:
 * through the generic proxy for IServiceMatiere and through a local proxy for the interface of the
 * checks. Creation starts from the table's default row, while the changes share one pattern: the
 * row is first verified as modifiable, then rewritten through ModifierArticle.
 */
#include "services/matieres/ServiceMatiere.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_Matiere, RS_CreationCompleteIndisponible,
              "Les sous-matières et les contraintes initiales d'une matière ne peuvent pas être "
              "créées ici")

namespace {

// Characters of code 32 and below go at both ends, control characters included.
QString SansEspacesAuxBords(const QString &ATexte) {
    // The kept text is the half-open range [d, f): for " Ab " d stops at 1 and f at 3, which gives
    // "Ab". With blanks alone d reaches f, the second loop stops at once and the result is empty.
    // A no-break space (code 160) is kept.
    qsizetype d = 0, f = ATexte.size();
    while (d < f && ATexte[d].unicode() <= 32) ++d;
    while (f > d && ATexte[f - 1].unicode() <= 32) --f;
    return ATexte.mid(d, f - d);
}

} // namespace

void TServiceMatiere::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceMatiere>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", b.XiMatiere);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroMetaMatiere", b.XiMetaMatiere);
    LierNumerosArticle(*info, {"ModifierCodeEtLibelle", "ModifierCouleur", "ModifierDiscipline"},
                       "ANumeroMatiere", b.XiMatiere);
    LierNumerosArticle(*info, {"ModifierDiscipline"}, "ANumeroDiscipline", b.XiDiscipline);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMatiereVerifiee::IID));
}

void TServiceMatiere::Creer(const QString &ALibelle, const QString &ACode,
                            uint32_t ANumeroMetaMatiere, TColor ACouleur,
                            bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
                            uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    // Refused before the table is touched, so no subject is left without the extras that were
    // asked for.
    if (AAvecSousMatieresParDefaut || AAvecInitContraintes)
        throw Exception(
            ChargerChaineRessourceTraduite(ServiceVuz_Matiere_RS_CreationCompleteIndisponible));
    TXiMatiere &matieres = *BaseViVur()->XiMatiere;
    TypeMatiere m = matieres.Defaut();
    m.OrigineCreation = OCMa_Utilisateur;
    m.Libelle = SansEspacesAuxBords(ALibelle);
    m.Code = SansEspacesAuxBords(ACode);
    m.NumeroMetaMatiere = ANumeroMetaMatiere;
    m.CouleurMatiere = ACouleur;
    ANumeroCree = matieres.Creer(m);
}

void TServiceMatiere::ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const QString &ACode,
                                            const QString &ALibelle) {
    TXiMatiere &matieres = *BaseViVur()->XiMatiere;
    VerifierArticleModifiable(&matieres, ANumeroMatiere);
    // Both fields change in one write: two writes would show the table an intermediate pair, the
    // new code with the old label, which another subject might already hold.
    ModifierArticle(matieres, ANumeroMatiere, [&](TypeMatiere &AMatiere) {
        AMatiere.Code = ACode;
        AMatiere.Libelle = ALibelle;
    });
}

void TServiceMatiere::ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) {
    TXiMatiere &matieres = *BaseViVur()->XiMatiere;
    VerifierArticleModifiable(&matieres, ANumeroMatiere);
    ModifierArticle(matieres, ANumeroMatiere,
                    [&](TypeMatiere &AMatiere) { AMatiere.CouleurMatiere = ACouleurMatiere; });
}

void TServiceMatiere::ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
    TXiMatiere &matieres = *BaseViVur()->XiMatiere;
    VerifierArticleModifiable(&matieres, ANumeroMatiere);
    ModifierArticle(matieres, ANumeroMatiere,
                    [&](TypeMatiere &AMatiere) { AMatiere.NumeroDiscipline = ANumeroDiscipline; });
}
