#pragma once

// The nine display switches of the field and mesh views. The first three steer what a
// click in the field view picks, the others what the views draw. The operations keep
// the switches' exclusions: a boundary is picked by group or by name, the field is
// coloured by material or by potential, and a switched-on label kind (boundary names,
// segment numbers) turns the other off. Each switch reads 0 or 1.
class COrvantaDisplaySwitches
{
public:
    // How the field view colours the regions.
    enum Colouring
    {
        colourNone = 0,
        colourByMaterial = 1,
        colourByPotential = 2
    };
    // The drawing options of a report figure, or-ed.
    enum
    {
        figureBoundaryDrawOption = 1,
        figureBoundaryNames = 2,
        figureSegmentNumbers = 4,
        figureMeshBoundaries = 8
    };

    COrvantaDisplaySwitches();

    // The initial values: boundary draw option and mesh boundaries on, the rest off.
    void Reset();

    int PicksBoundaryGroup() const { return m_bPickBoundaryGroup; }
    int PicksBoundaryName() const { return m_bPickBoundaryName; }
    int PicksSubdomainName() const { return m_bPickSubdomainName; }
    // Picking by group and by name exclude each other.
    void TogglePickBoundaryGroup();
    void TogglePickBoundaryName();
    void TogglePickSubdomainName();

    int ColoursByMaterial() const { return m_bColourByMaterial; }
    int ColoursByPotential() const { return m_bColourByPotential; }
    // Coloured by material or by potential.
    int IsColoured() const { return m_bColourByMaterial || m_bColourByPotential; }
    // Each switches the other colouring off.
    void ToggleColourByMaterial();
    void ToggleColourByPotential();
    void SetColouring(Colouring colouring);

    int DrawsBoundaryOption() const { return m_bBoundaryDrawOption; }
    int ShowsBoundaryNames() const { return m_bShowBoundaryNames; }
    int ShowsSegmentNumbers() const { return m_bShowSegmentNumbers; }
    int ShowsMeshBoundaries() const { return m_bMeshShowBoundaries; }
    void ToggleBoundaryDrawOption();
    // Switched on, each turns the other off.
    void ToggleBoundaryNames();
    void ToggleSegmentNumbers();
    void ToggleMeshBoundaries();

    // A report figure's drawing switches: its colouring and options (figure... bits),
    // each option taken as it is. Picking is left alone.
    void SetFigure(Colouring colouring, int nOptions);
    // The switches as they are now; Restore puts the six drawing switches of a saved
    // value back (picking is left alone).
    COrvantaDisplaySwitches Save() const { return *this; }
    void Restore(const COrvantaDisplaySwitches& saved);

    bool operator==(const COrvantaDisplaySwitches& other) const;
    bool operator!=(const COrvantaDisplaySwitches& other) const { return !(*this == other); }

private:
    int m_bPickBoundaryGroup;
    int m_bPickBoundaryName;
    int m_bPickSubdomainName;
    int m_bColourByMaterial;
    int m_bColourByPotential;
    int m_bBoundaryDrawOption;
    int m_bShowBoundaryNames;
    int m_bShowSegmentNumbers;
    int m_bMeshShowBoundaries;
};
