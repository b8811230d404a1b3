#include "queries/personnes/RequetesVisuProfesseur.h"

#include "queries/personnes/RequetesVisuPersonnel.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "queries/base/TextesVisu.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/FormatageNomPrenomIndividu.h"
#include "school/types/OutilDuree.h"

#include <algorithm>

TAV_RESSOURCE(RequetesVisuProfesseur, RS_Principal, "Principal")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_Secondaire, "Secondaire")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_Gele, "Gelé")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_EtablissementIndefini, "Etablissement indéfini")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_CDTNonConsultables,
              "Les cahiers de textes ne sont pas consultables")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_CDTEteConsultables,
              "Les cahiers de textes ont été consultables du %s au %s")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_CDTSontConsultables,
              "Les cahiers de textes sont consultables du %s au %s")
TAV_RESSOURCE(RequetesVisuProfesseur, RS_CDTSerontConsultables,
              "Les cahiers de textes seront consultables du %s au %s")

// --- names ---

QString TRequetesVisuProfesseur::StrNom(const TypeProfesseur &AProfesseur,
                                        TypeModeNomEtPrenom AMode) const {
    return NomPrenomSelonMode(AProfesseur.Nom, {AProfesseur.Prenom},
                              FCivilites.StrCivilite(AProfesseur.NumeroCivilite), AMode);
}

QString TRequetesVisuProfesseur::StrNom(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? StrNom(*p, AMode) : QString();
}

QString TRequetesVisuProfesseur::StrCivilite(uint32_t AProfesseur,
                                             TypeFormatCivilite AFormat) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? FCivilites.StrCiviliteSelonFormat(p->NumeroCivilite, AFormat) : QString();
}

QStringList TRequetesVisuProfesseur::TableauNomsEtPrenoms(std::span<const uint32_t> AProfesseurs,
                                                          TypeModeNomEtPrenom AMode) const {
    QStringList r;
    r.reserve(qsizetype(AProfesseurs.size()));
    for (uint32_t n : AProfesseurs) r.append(StrNom(n, AMode));
    return r;
}

QString TRequetesVisuProfesseur::StrNomsEtPrenoms(std::span<const uint32_t> AProfesseurs,
                                                  TypeModeNomEtPrenom AMode,
                                                  const QString &ASeparateur) const {
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        AProfesseurs, [this, AMode](uint32_t n) { return StrNom(n, AMode); }, ASeparateur, false);
}

QString TRequetesVisuProfesseur::StrNomsEtPrenomsTries(std::span<const uint32_t> AProfesseurs,
                                                       TypeModeNomEtPrenom AMode,
                                                       const QString &ASeparateur) const {
    TCardinalDynArray tries;
    FProfesseurs.IndexOrdreNom().TrierNumeros(tries, AProfesseurs, false);
    return StrNomsEtPrenoms(std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
                            AMode, ASeparateur);
}

// --- identity, career and references ---

#define TAV_TEXTE_PROFESSEUR(OPERATION, EXPRESSION)                                                \
    QString TRequetesVisuProfesseur::OPERATION(uint32_t AProfesseur) const {                       \
        const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);                                   \
        return p ? QString(EXPRESSION) : QString();                                                \
    }
TAV_TEXTE_PROFESSEUR(StrAbreviation, p->AbreviationNom)
TAV_TEXTE_PROFESSEUR(StrInfos, p->Infos)
TAV_TEXTE_PROFESSEUR(StrCommentaire, p->Commentaire)
TAV_TEXTE_PROFESSEUR(StrNomJeuneFille, p->NomJeuneFille)
TAV_TEXTE_PROFESSEUR(StrNumeroInsee, p->NumeroInsee)
TAV_TEXTE_PROFESSEUR(StrDiplome, p->Diplome)
TAV_TEXTE_PROFESSEUR(StrDateNaissance, StrDateCourteVisu(p->DateNaissance))
TAV_TEXTE_PROFESSEUR(StrDateGrade, StrDateCourteVisu(p->DateGrade))
TAV_TEXTE_PROFESSEUR(StrDateEntreeEchelon, StrDateCourteVisu(p->DateEntreeEchelon))
TAV_TEXTE_PROFESSEUR(StrDateAffectation, StrDateCourteVisu(p->DateAffectation))
TAV_TEXTE_PROFESSEUR(StrDateInspection, StrDateCourteVisu(p->DateInspection))
TAV_TEXTE_PROFESSEUR(StrEchelon,
                     p->EchelonGrade == 0 ? QString() : QString::number(p->EchelonGrade))
TAV_TEXTE_PROFESSEUR(StrNoteInspection, Format(QStringLiteral("%.2f"), p->NoteInspection))
TAV_TEXTE_PROFESSEUR(StrMatierePreferee, FMatieres.GetLibelle(p->NumeroMatierePref))
TAV_TEXTE_PROFESSEUR(StrDisciplineRecrutement,
                     FDisciplines.LibelleSelonForme(p->NumeroDisciplineRecrut, 2,
                                                    QStringLiteral("   ")))
#undef TAV_TEXTE_PROFESSEUR

// The Libelle of the row a teacher's field names, "" when either is missing.
#define TAV_LIBELLE_PROFESSEUR(OPERATION, TABLE, CHAMP)                                            \
    QString TRequetesVisuProfesseur::OPERATION(uint32_t AProfesseur) const {                       \
        const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);                                   \
        const auto *r = p ? TABLE.Get(p->CHAMP) : nullptr;                                         \
        return r ? r->Libelle : QString();                                                         \
    }
TAV_LIBELLE_PROFESSEUR(StrVilleNaissance, FVilles, NumeroVilleNaissance)
TAV_LIBELLE_PROFESSEUR(StrGrade, FGrades, NumeroGrade)
TAV_LIBELLE_PROFESSEUR(StrModaliteService, FModalitesService, NumeroModaliteService)
TAV_LIBELLE_PROFESSEUR(StrModaliteAffectation, FModalitesAffectation, NumeroModaliteAffectation)
TAV_LIBELLE_PROFESSEUR(StrStatut, FStatuts, NumeroStatut)
TAV_LIBELLE_PROFESSEUR(StrFonction, FFonctions, NumeroFonctionProf)
TAV_LIBELLE_PROFESSEUR(StrNatureSupport, FNaturesSupport, NumeroNatureSupport)
#undef TAV_LIBELLE_PROFESSEUR

QString TRequetesVisuProfesseur::StrSupport(uint32_t AProfesseur) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    if (!p) return QString();
    switch (p->Support) {
    case Principal: return ChargerChaineRessourceTraduite(RequetesVisuProfesseur_RS_Principal);
    case Secondaire: return ChargerChaineRessourceTraduite(RequetesVisuProfesseur_RS_Secondaire);
    case Gele: return ChargerChaineRessourceTraduite(RequetesVisuProfesseur_RS_Gele);
    }
    return QString();
}

QString TRequetesVisuProfesseur::StrInspecteur(uint32_t AProfesseur,
                                               TypeModeNomEtPrenom AMode) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? FInspecteurs.StrNom(p->NumeroInspecteur, AMode) : QString();
}

// --- contact details ---

uint32_t TRequetesVisuProfesseur::Coordonnees(uint32_t AProfesseur) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? p->NumeroCoordonnees : 0;
}

// A teacher without contact row hands 0 on, which names none.
#define TAV_COORDONNEE_PROFESSEUR(OPERATION)                                                       \
    QString TRequetesVisuProfesseur::OPERATION(uint32_t AProfesseur) const {                       \
        return FCoordonnees.OPERATION(Coordonnees(AProfesseur));                                   \
    }
TAV_COORDONNEE_PROFESSEUR(StrAdresse1)
TAV_COORDONNEE_PROFESSEUR(StrAdresse2)
TAV_COORDONNEE_PROFESSEUR(StrAdresse3)
TAV_COORDONNEE_PROFESSEUR(StrAdresse4)
TAV_COORDONNEE_PROFESSEUR(StrCodePostal)
TAV_COORDONNEE_PROFESSEUR(StrVille)
TAV_COORDONNEE_PROFESSEUR(StrCodeDepartement)
TAV_COORDONNEE_PROFESSEUR(StrCodeProvinceEntreParentheses)
TAV_COORDONNEE_PROFESSEUR(StrProvince)
TAV_COORDONNEE_PROFESSEUR(StrPays)
TAV_COORDONNEE_PROFESSEUR(StrIndicatifTelPortable)
TAV_COORDONNEE_PROFESSEUR(StrEMail)
#undef TAV_COORDONNEE_PROFESSEUR

QString TRequetesVisuProfesseur::StrTelephoneFixe(uint32_t AProfesseur, bool AFormate) const {
    return FCoordonnees.StrTelephoneFixe(Coordonnees(AProfesseur), AFormate);
}
QString TRequetesVisuProfesseur::StrTelephoneFixeSelonMode(uint32_t AProfesseur, int32_t AMode,
                                                           const QString &AReference) const {
    return FCoordonnees.StrTelephoneFixeSelonMode(Coordonnees(AProfesseur), AMode, AReference);
}
QString TRequetesVisuProfesseur::StrTelephonePortableSelonMode(uint32_t AProfesseur, int32_t AMode,
                                                               const QString &AReference) const {
    return FCoordonnees.StrTelephonePortableSelonMode(Coordonnees(AProfesseur), AMode, AReference);
}

// --- subjects and disciplines ---

QString TRequetesVisuProfesseur::StrMatieres(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                             bool AAvecServices) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    const QList<uint32_t> matieres =
        FCoursDeRessource.MatieresEnseigneesParProfesseur(AProfesseur, AStatuts, AAvecServices)
            .Items();
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(matieres.constData(), size_t(matieres.size())),
        [this](uint32_t m) { return FMatieres.GetLibelle(m); }, QStringLiteral(", "), true);
}

QString TRequetesVisuProfesseur::StrMatieresParClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                      bool AAvecPartiesDeLaClasse,
                                                      TypeEquipiersEquipePedagogique AEquipiers,
                                                      bool AAvecCoursHistoriques) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    const TypeEnsembleStatut statuts =
        TMethodesSetOf<TypeEnsembleStatut>::CardinalEnEnsemble(AAvecCoursHistoriques ? 10 : 8);
    const TCardinalDynArray matieres = FEquipes.MatieresDeProfesseurDansClasse(
        AProfesseur, AClasse, AAvecPartiesDeLaClasse, DomaineComplet, statuts, AEquipiers);
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(matieres.constData(), size_t(matieres.size())),
        [this](uint32_t m) { return FMatieres.GetLibelle(m); }, QStringLiteral(", "), true);
}

QString TRequetesVisuProfesseur::StrMatieresRelation(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    const TCardinalDynArray matieres = FMatieresProfesseurs.MatieresDuProfesseur(AProfesseur);
    TCardinalDynArray tries;
    FMatieres.IndexLibelleCode().TrierNumeros(tries, matieres, false);
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
        [this](uint32_t m) { return FMatieres.GetLibelle(m); }, QStringLiteral(", "), false);
}

QStringList TRequetesVisuProfesseur::TableauDisciplines(uint32_t AProfesseur, int32_t AMode,
                                                        const QString &ASeparateur) const {
    QStringList r;
    if (!FProfesseurs.Get(AProfesseur)) return r;
    for (uint32_t d : FDisciplinesProfesseurs.DisciplinesDuProfesseur(AProfesseur))
        r.append(FDisciplines.LibelleSelonForme(d, AMode, ASeparateur));
    return r;
}

QString TRequetesVisuProfesseur::StrDisciplines(uint32_t AProfesseur, int32_t AMode,
                                                const QString &ASeparateur,
                                                const QString &ASeparateurListe) const {
    return TableauDisciplines(AProfesseur, AMode, ASeparateur).join(ASeparateurListe);
}

QString TRequetesVisuProfesseur::StrEtablissements(uint32_t AProfesseur) const {
    QString r;
    for (uint32_t e : FEtablissementsProfesseurs.EtablissementsDeProfesseur(AProfesseur)) {
        const TypeEtablissement *etablissement = FEtablissements.Get(e);
        if (!etablissement) continue;
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += etablissement->Nom;
    }
    return r.isEmpty()
               ? ChargerChaineRessourceTraduite(RequetesVisuProfesseur_RS_EtablissementIndefini)
               : r;
}

// --- credentials ---

QString TRequetesVisuProfesseur::Login(uint32_t AProfesseur, TypeGenreAuthentifiant AGenre) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    TypeAuthentifiant a{};
    FAuthentifiants.LireAuthentifiant(a, AProfesseur, AGenre);
    return FVisuAuth.StrLogin(a, true);
}
QString TRequetesVisuProfesseur::StrLogin(uint32_t AProfesseur) const {
    return Login(AProfesseur, GAut_Dizudo);
}
QString TRequetesVisuProfesseur::StrLoginENT(uint32_t AProfesseur) const {
    return Login(AProfesseur, GAut_ENT);
}
QString TRequetesVisuProfesseur::StrLoginImportENT(uint32_t AProfesseur) const {
    return Login(AProfesseur, GAut_ImportENT);
}

QString TRequetesVisuProfesseur::StrMotDePasse(uint32_t AProfesseur, bool ARespecterMasque) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    TypeAuthentifiant a{};
    FAuthentifiants.LireAuthentifiant(a, AProfesseur, GAut_Dizudo);
    return FVisuAuth.StrMotDePasse(a, ARespecterMasque);
}

bool TRequetesVisuProfesseur::EstMotDePasseMasque(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return false;
    TypeAuthentifiant a{};
    FAuthentifiants.LireAuthentifiant(a, AProfesseur, GAut_Dizudo);
    return a.MasquerMDP;
}

// --- durations and wishes ---

QString TRequetesVisuProfesseur::Duree(TypeDuree ADuree) const {
    TPtr<IOutilDuree> outil;
    if (!DictionnaireExtensions() ||
        !TAccesseurDictionnaireExtensions::TryGet(*DictionnaireExtensions(), outil))
        return QString();
    return outil->DureeEnChaine(ADuree);
}

QString TRequetesVisuProfesseur::StrDureePlaces(uint32_t APlaces) const {
    if (APlaces == 0) return QStringLiteral("*");
    const TypeDuree d{FGrille.DureeDePlaces(double(APlaces))};
    const int32_t minutes = d.DureeEnUnites(1440);
    TPtr<IOutilDuree> outil;
    if (DictionnaireExtensions())
        TAccesseurDictionnaireExtensions::TryGet(*DictionnaireExtensions(), outil);
    const uint32_t parSequence = FGrille.GetPlacesParSequence();
    if (outil && outil->GetFormat() == fdcSequences && parSequence != 0 &&
        APlaces % parSequence == 0)
        return QString::number(APlaces / parSequence);
    if (minutes % 60 == 0) return QString::number(minutes / 60);
    return outil ? outil->DureeEnChaine(d) : QString();
}

QString
TRequetesVisuProfesseur::TexteMaxHeures(const TypeContraintesRessource &AContraintes) const {
    return StrDureePlaces(AContraintes.MaxHeuresParJour) + u'-' +
           StrDureePlaces(AContraintes.MaxHeuresMatin) + u'-' +
           StrDureePlaces(AContraintes.MaxHeuresApresMidi);
}

QString
TRequetesVisuProfesseur::TexteMaxDemiJournees(const TypeContraintesRessource &AContraintes) {
    const auto texte = [](uint32_t AValeur) {
        return AValeur == 8 ? QStringLiteral("*") : QString::number(AValeur);
    };
    return texte(AContraintes.MaxMatinsTravailles) + u'-' +
           texte(AContraintes.MaxApresMidisTravailles);
}

QString
TRequetesVisuProfesseur::TexteJoursEcourtes(const TypeContraintesRessource &AContraintes) const {
    QString tot = QStringLiteral("*"), tard = QStringLiteral("*");
    if (AContraintes.JoursEcourtesAuPlusTotGarantis != 0 &&
        AContraintes.NombreHeuresEcourteesAuPlusTot != 0)
        tot = QString::number(AContraintes.JoursEcourtesAuPlusTotGarantis) + QStringLiteral(">=") +
              FHoraires.GetStrHoraire(H_Debut, AContraintes.NombreHeuresEcourteesAuPlusTot);
    if (AContraintes.JoursEcourtesAuPlusTardGarantis != 0 &&
        AContraintes.NombreHeuresEcourteesAuPlusTard != 0) {
        const uint32_t parJour = FGrille.GetPlacesParJour();
        const uint32_t place = parJour > AContraintes.NombreHeuresEcourteesAuPlusTard
                                   ? parJour - AContraintes.NombreHeuresEcourteesAuPlusTard
                                   : 0;
        tard = QString::number(AContraintes.JoursEcourtesAuPlusTardGarantis) +
               QStringLiteral("<=") + FHoraires.GetStrHoraire(H_Debut, place);
    }
    return tot + u'-' + tard;
}

QString TRequetesVisuProfesseur::StrMaxHeures(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    return TexteMaxHeures(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur));
}

QString TRequetesVisuProfesseur::StrMaxDemiJournees(uint32_t AProfesseur) const {
    return TexteMaxDemiJournees(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur));
}

QString TRequetesVisuProfesseur::StrJoursLibres(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    const TypeContraintesRessource c =
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur);
    return QString::number(c.JoursLibresGarantis) + u'-' +
           QString::number(c.DemiJoursLibresGarantis);
}

QString TRequetesVisuProfesseur::StrJoursEcourtes(uint32_t AProfesseur) const {
    return TexteJoursEcourtes(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur));
}

QString TRequetesVisuProfesseur::StrQuotiteService(uint32_t AProfesseur) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? Duree(p->QuotiteService) : QString();
}
QString TRequetesVisuProfesseur::StrQuotiteServiceRendu(uint32_t AProfesseur) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? Duree(p->QuotiteServiceRendu) : QString();
}
QString TRequetesVisuProfesseur::StrDureeAHEEtablissement(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    return Duree(FAHE.DureeAHEEtablissement(AProfesseur));
}
QString TRequetesVisuProfesseur::StrDureeAHEAcademie(uint32_t AProfesseur) const {
    if (!FProfesseurs.Get(AProfesseur)) return QString();
    return Duree(FAHE.DureeAHEAcademie(AProfesseur));
}

QString TRequetesVisuProfesseur::StrConsultationCahiersDeTextes(const TypeProfesseur &AProfesseur,
                                                                double ADate) const {
    const QString aucun =
        ChargerChaineRessourceTraduite(RequetesVisuProfesseur_RS_CDTNonConsultables);
    if (AProfesseur.DateDebutConsultationCDT == 0.0 ||
        AProfesseur.DateDebutConsultationCDT > AProfesseur.DateFinConsultationCDT)
        return aucun;
    const TChaineRessource *texte = nullptr;
    switch (TXiProfesseur::EtatConsultationCDT(AProfesseur, ADate)) {
    case 1: texte = &RequetesVisuProfesseur_RS_CDTEteConsultables; break;
    case 2: texte = &RequetesVisuProfesseur_RS_CDTSontConsultables; break;
    case 3: texte = &RequetesVisuProfesseur_RS_CDTSerontConsultables; break;
    default: return aucun;
    }
    return Format(ChargerChaineRessourceTraduite(*texte),
                  StrDateCourteVisu(AProfesseur.DateDebutConsultationCDT),
                  StrDateCourteVisu(AProfesseur.DateFinConsultationCDT));
}

QString TRequetesVisuProfesseur::StrConsultationCahiersDeTextes(uint32_t AProfesseur,
                                                                double ADate) const {
    const TypeProfesseur *p = FProfesseurs.Get(AProfesseur);
    return p ? StrConsultationCahiersDeTextes(*p, ADate) : QString();
}

QString TRequetesVisuProfesseur::StrJoursDemiPension(uint32_t AProfesseur, bool &AUniforme,
                                                     bool ADetail) const {
    return StrJoursDemiPensionDeRessource(FContraintes, FGrille, FJoursDeCycle, FJours,
                                          TypeGenreRessource::Professeur, AProfesseur, AUniforme,
                                          ADetail);
}
