/*
 * Creates, renames and deletes the grades that teachers refer to by number. Creations and
 * renamings touch the grade table alone, whereas a deletion first detaches the teachers holding
 * the grade, within one transaction.
 */
#include "services/previsionnel/ServiceGrade.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/professeurs/Professeur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceGrade::DefinirProxies() {
    TXiClientServeur_ *grades = BaseViVur()->XiGrade;
    const auto info = InfoServiceInvocableAuto<IServiceGrade>();
    // AGrade is a whole record, not a number, so it needs a serialiser built on the grade table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AGrade"),
                                         ::Creer<TSerialisateurParametreArticle>(grades));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", grades);
    LierNumerosArticle(*info, {"ModifierLibelle", "Supprimer"}, "ANumeroGrade", grades);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceGrade::CreerSurModele(TypeGrade &AGrade, uint32_t &ANumeroCree) {
    // Cleared first, so a creation that throws leaves 0 with the caller.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiGrade->Creer(AGrade);
}

void TServiceGrade::Creer(const QString &ALibelle, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiGrade &grades = *BaseViVur()->XiGrade;
    TypeGrade g = grades.Defaut();
    g.Libelle = ALibelle;
    ANumeroCree = grades.Creer(g);
}

void TServiceGrade::ModifierLibelle(uint32_t ANumeroGrade, const QString &ALibelle) {
    TXiGrade &grades = *BaseViVur()->XiGrade;
    VerifierArticleModifiable(&grades, ANumeroGrade);
    ModifierArticle(grades, ANumeroGrade, [&](TypeGrade &G) { G.Libelle = ALibelle; });
}

void TServiceGrade::Supprimer(uint32_t ANumeroGrade) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleSupprimable(base.XiGrade, ANumeroGrade);
    // Opened after the check and covering both steps, so that teachers do not lose their grade
    // without the grade being deleted.
    TGardeTransaction transaction(base);
    TXiProfesseur &professeurs = *base.XiProfesseur;
    // Teachers are set to 0, no grade, before the row goes, so none is left naming a deleted
    // grade.
    for (const uint32_t p : professeurs.ProfesseursAvecNumeroGrade(ANumeroGrade))
        ModifierArticle(professeurs, p, [](TypeProfesseur &P) { P.NumeroGrade = 0; });
    base.XiGrade->Supprimer({ANumeroGrade});
    transaction.Valider();
}
