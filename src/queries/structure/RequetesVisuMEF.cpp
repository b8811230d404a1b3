/*
 * Reads MEF records and the links from MEFs to classes, for one MEF or for a list. Single texts
 * give "" for a missing MEF and numeric results give 0, while the list texts leave the missing
 * ones out. The joined texts differ in order: StrLibellesLongs sorts first, the other two follow
 * the caller.
 */
#include "queries/structure/RequetesVisuMEF.h"

QString TRequetesVisuMEF::StrFormation(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    return m ? m->Formation : QString();
}

QString TRequetesVisuMEF::StrFormationEtSpecialite(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    if (!m) return QString();
    // "A" with speciality "B" gives "A/B"; without one the slash is left out too.
    return m->Specialite.isEmpty() ? m->Formation : m->Formation + u'/' + m->Specialite;
}

QString TRequetesVisuMEF::StrLibelleLong(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    return m ? m->LibelleLong : QString();
}

QString TRequetesVisuMEF::StrEffectif(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    return m ? QString::number(m->EffectifMEF) : QString();
}

// 0 stands for a missing MEF as well as for an empty headcount; StrEffectif tells them apart with
// "" and "0".
uint32_t TRequetesVisuMEF::Effectif(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    return m ? m->EffectifMEF : 0;
}

uint32_t TRequetesVisuMEF::NumeroNiveau(uint32_t AMEF) const {
    const TypeMEF *m = FMEFs.Get(AMEF);
    return m ? m->NumeroNiveau : 0;
}

// The MEF itself is not looked up, so a number without any link answers true even if no such MEF
// exists.
bool TRequetesVisuMEF::EstSansClasse(uint32_t AMEF) const {
    return FClassesMEF.ClassesDuMEF(AMEF).isEmpty();
}

TCardinalDynArray TRequetesVisuMEF::NumerosClasses(uint32_t AMEF) const {
    return FClassesMEF.ClassesDuMEF(AMEF);
}

QString TRequetesVisuMEF::StrFormations(std::span<const uint32_t> AMEFs) const {
    QString r;
    for (uint32_t n : AMEFs) {
        const TypeMEF *m = FMEFs.Get(n);
        if (!m) continue;
        // Tested after the skip, so a missing MEF leaves no double separator. An empty formation
        // in the middle still gets one, but one at the start does not.
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += m->Formation;
    }
    return r;
}

QString TRequetesVisuMEF::StrLibelles(std::span<const uint32_t> AMEFs, bool ALong) const {
    QString r;
    for (uint32_t n : AMEFs) {
        const TypeMEF *m = FMEFs.Get(n);
        if (!m) continue;
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += ALong ? m->LibelleLong : m->Libelle;
    }
    return r;
}

QString TRequetesVisuMEF::StrLibellesLongs(std::span<const uint32_t> AMEFs) const {
    TCardinalDynArray tries;
    // The index fills tries with the numbers in label order; AMEFs stays as given.
    FMEFs.IndexLibelleLong().TrierNumeros(tries, AMEFs, false);
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
        [this](uint32_t n) { return StrLibelleLong(n); }, QStringLiteral(", "), false);
}

TypeEnsembleCardinal TRequetesVisuMEF::NiveauxAvecMEF() const {
    TypeEnsembleCardinal r;
    for (uint32_t n : FMEFs.TousLesNumeros()) {
        const TypeMEF *m = FMEFs.Get(n);
        // A level number counts only if it is set and its level is found, so a MEF pointing to a
        // missing level adds nothing.
        if (m && m->NumeroNiveau != 0 && FNiveaux.Get(m->NumeroNiveau)) r.Add(m->NumeroNiveau);
    }
    return r;
}
